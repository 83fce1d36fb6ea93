#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "gui/view/kinds.hpp"
#include "gui/view/svg_picture.hpp"
#include "gui/view/style.hpp"

namespace gui {

namespace {

// An image control: its picture, and its click when it has one.
class PictureWidget : public SvgPicture {
public:
    PictureWidget(form::Image& image, ViewHost& host, QWidget* parent)
        : SvgPicture(parent), image_(image), host_(host) {}

    void show(const std::string& name) {
        setPicture(QString::fromStdString(name));
        setCursor(image_.onClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (image_.onClick && event->button() == Qt::LeftButton && !host_.quiet()) host_.gestures().Click(image_);
        else QWidget::mousePressEvent(event);
    }

private:
    form::Image& image_;
    ViewHost& host_;
};

class ImageBinding : public BindingOf<form::Image, PictureWidget> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override { widget_->show(model_.picture()); }
};

// A filled shape in its colour.
class ShapeWidget : public QWidget {
public:
    using QWidget::QWidget;
    void setFill(QColor fill) {
        if (fill == fill_) return;
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(fill_);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor fill_ = Qt::white;
};

class ShapeBinding : public BindingOf<form::Shape, ShapeWidget> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override {
        const form::Color color = model_.effectiveColor();
        widget_->setFill(color == form::Color::Default ? QColor(Qt::white) : ToQColor(color));
    }
};

class MemoBinding : public BindingOf<form::Memo, QPlainTextEdit> {
public:
    MemoBinding(form::Memo& memo, ViewHost& host, QPlainTextEdit* widget) : BindingOf(memo, host, widget) {
        widget->setReadOnly(true);
    }

protected:
    void SyncKind() override {
        const QPlainTextEdit::LineWrapMode wrap =
            model_.wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
        if (widget_->lineWrapMode() != wrap) widget_->setLineWrapMode(wrap);
        if (model_.fixedPitch() != fixedPitch_) {
            fixedPitch_ = model_.fixedPitch();
            widget_->setFont(fixedPitch_ ? ChartFont(QApplication::font()) : QApplication::font());
            // The first character sits kChartTextInset inside the pane: the frame, then this margin.
            widget_->document()->setDocumentMargin(kChartTextInset - widget_->frameWidth());
            widget_->setTabStopDistance(kChartTabStop);
        }
        QStringList lines;
        for (const std::string& line : model_.lines()) lines << QString::fromStdString(line);
        const QString text = lines.join(u'\n');
        if (widget_->toPlainText() != text) widget_->setPlainText(text);
        SetTextColor(*widget_, model_.effectiveColor());
    }

private:
    bool fixedPitch_ = false;
};

}  // namespace

std::unique_ptr<Binding> BindImage(form::Image& image, QWidget* parent, ViewHost& host) {
    return std::make_unique<ImageBinding>(image, host, new PictureWidget(image, host, parent));
}

std::unique_ptr<Binding> BindShape(form::Shape& shape, QWidget* parent, ViewHost& host) {
    return std::make_unique<ShapeBinding>(shape, host, new ShapeWidget(parent));
}

std::unique_ptr<Binding> BindMemo(form::Memo& memo, QWidget* parent, ViewHost& host) {
    return std::make_unique<MemoBinding>(memo, host, new QPlainTextEdit(parent));
}

}  // namespace gui
