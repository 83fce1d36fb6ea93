#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "gui/view/kinds.hpp"
#include "gui/view/style.hpp"

namespace gui {

namespace {

// A label; one with a click handler is drawn and used as a link, red while the mouse is over it.
class LabelWidget : public QLabel {
public:
    LabelWidget(form::Label* label, ViewHost& host, QWidget* parent) : QLabel(parent), label_(label), host_(host) {}
    bool link() const { return label_ && label_->onClick; }
    bool hovered() const { return hovered_; }

protected:
    void enterEvent(QEnterEvent* event) override {
        hovered_ = true;
        if (link()) SetTextColor(*this, form::Color::Red);
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        hovered_ = false;
        if (link()) SetTextColor(*this, label_->effectiveColor());
        QLabel::leaveEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (label_ && label_->onClick && event->button() == Qt::LeftButton && !host_.quiet()) {
            host_.gestures().Click(*label_);
            return;
        }
        QLabel::mousePressEvent(event);
    }

private:
    form::Label* label_;
    ViewHost& host_;
    bool hovered_ = false;
};

class LabelBinding : public BindingOf<form::CaptionedControl, LabelWidget> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override {
        const QString text = WithoutAccelerator(model_.caption());
        if (widget_->text() != text) widget_->setText(text);
        const auto* label = dynamic_cast<const form::Label*>(&model_);
        const bool link = label && label->onClick;
        const form::Color color = model_.effectiveColor();
        SetTextColor(*widget_, link && widget_->hovered() ? form::Color::Red : color);
        SetBold(*widget_, color == form::Color::Navy || color == form::Color::Red);
        QFont font = widget_->font();
        if (font.underline() != link) {
            font.setUnderline(link);
            widget_->setFont(font);
            widget_->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        if (model_.kind() == form::Kind::StaticText) widget_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
};

class GroupBoxBinding : public BindingOf<form::CaptionedControl, QGroupBox> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override {
        const QString title = ToQt(model_.caption());
        if (widget_->title() != title) widget_->setTitle(title);
        SetTextColor(*widget_, model_.effectiveColor());
    }
};

// A panel: a raised bevel with its caption, if any, in the middle.
class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Raised); }
    void setCaption(const QString& caption) {
        if (caption == caption_) return;
        caption_ = caption;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption_.isEmpty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

class PanelBinding : public BindingOf<form::CaptionedControl, PanelWidget> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override {
        widget_->setCaption(WithoutAccelerator(model_.caption()).trimmed());
        SetTextColor(*widget_, model_.effectiveColor());
    }
};

class ButtonBinding : public BindingOf<form::Button, QPushButton> {
public:
    ButtonBinding(form::Button& button, ViewHost& host, QPushButton* widget) : BindingOf(button, host, widget) {
        QObject::connect(widget, &QPushButton::clicked, widget, [this] {
            if (!this->host().quiet() && model_.onClick) this->host().gestures().Click(model_);
        });
    }

protected:
    void SyncKind() override {
        const QString caption = ToQt(model_.caption());
        if (widget_->text() != caption) widget_->setText(caption);
        SetTextColor(*widget_, model_.effectiveColor());
    }
};

}  // namespace

std::unique_ptr<Binding> BindCaption(form::CaptionedControl& control, QWidget* parent, ViewHost& host) {
    switch (control.kind()) {
        case form::Kind::GroupBox: return std::make_unique<GroupBoxBinding>(control, host, new QGroupBox(parent));
        case form::Kind::Panel: return std::make_unique<PanelBinding>(control, host, new PanelWidget(parent));
        case form::Kind::Button: {
            auto& button = static_cast<form::Button&>(control);
            return std::make_unique<ButtonBinding>(button, host, new QPushButton(parent));
        }
        default:
            return std::make_unique<LabelBinding>(control, host,
                                                  new LabelWidget(dynamic_cast<form::Label*>(&control), host, parent));
    }
}

}  // namespace gui
