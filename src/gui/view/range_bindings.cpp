#include <QFocusEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

#include "gui/view/kinds.hpp"
#include "gui/view/style.hpp"

namespace gui {

namespace {

// Up-down arrows bound to an edit field. A press is one step of the model's spinner (which runs
// its changing and click handlers); the Up and Down keys in the field step it too. No auto-repeat:
// a limit message in the middle of a held press would swallow the release and step on and on.
class SpinnerWidget : public QWidget {
public:
    SpinnerWidget(form::UpDown& spinner, ViewHost& host, QWidget* parent)
        : QWidget(parent), spinner_(spinner), host_(host), up_(new QToolButton(this)), down_(new QToolButton(this)) {
        setFocusPolicy(Qt::ClickFocus);
        for (auto [button, arrow, direction] :
             {std::tuple{up_, Qt::UpArrow, 1}, std::tuple{down_, Qt::DownArrow, -1}}) {
            button->setArrowType(arrow);
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
            connect(button, &QToolButton::clicked, this, [this, direction = direction] { Step(direction); });
        }
    }

    void Step(int direction) {
        if (host_.quiet() || !spinner_.interactive()) return;
        host_.gestures().Spin(spinner_, direction);
    }

    // Arrow keys in the bound field.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const int half = height() / 2;
        up_->setGeometry(0, 0, width(), half);
        down_->setGeometry(0, half, width(), height() - half);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) Step(event->key() == Qt::Key_Up ? 1 : -1);
        else QWidget::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        const Qt::FocusReason reason = event->reason();
        const bool user =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
        if (spinner_.onExit && user && !host_.quiet()) host_.gestures().Leave(spinner_);
    }

private:
    form::UpDown& spinner_;
    ViewHost& host_;
    QToolButton* up_;
    QToolButton* down_;
};

class UpDownBinding : public BindingOf<form::UpDown, SpinnerWidget> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override {
        // The field's widget exists once the whole window is built; hook its arrow keys then.
        if (!hooked_) {
            if (QWidget* field = host().WidgetOf(model_.associate())) {
                field->installEventFilter(widget_);
                hooked_ = true;
            }
        }
    }

private:
    bool hooked_ = false;
};

class TrackBarBinding : public BindingOf<form::TrackBar, QSlider> {
public:
    TrackBarBinding(form::TrackBar& bar, ViewHost& host, QSlider* widget) : BindingOf(bar, host, widget) {
        widget->setOrientation(Qt::Horizontal);
        widget->setTickPosition(QSlider::TicksBelow);
        QObject::connect(widget, &QSlider::valueChanged, widget, [this](int value) {
            if (this->host().quiet() || value == model_.position()) return;
            this->host().gestures().Track(model_, value);
        });
    }

protected:
    void SyncKind() override {
        widget_->setRange(model_.min(), model_.max());
        widget_->setValue(model_.position());
    }
};

class ProgressBarBinding : public BindingOf<form::ProgressBar, QProgressBar> {
public:
    ProgressBarBinding(form::ProgressBar& bar, ViewHost& host, QProgressBar* widget) : BindingOf(bar, host, widget) {
        widget->setTextVisible(false);
    }

protected:
    void SyncKind() override {
        widget_->setRange(model_.min(), model_.max());
        widget_->setValue(model_.position());
    }
};

}  // namespace

std::unique_ptr<Binding> BindUpDown(form::UpDown& spinner, QWidget* parent, ViewHost& host) {
    return std::make_unique<UpDownBinding>(spinner, host, new SpinnerWidget(spinner, host, parent));
}

std::unique_ptr<Binding> BindTrackBar(form::TrackBar& bar, QWidget* parent, ViewHost& host) {
    return std::make_unique<TrackBarBinding>(bar, host, new QSlider(parent));
}

std::unique_ptr<Binding> BindProgressBar(form::ProgressBar& bar, QWidget* parent, ViewHost& host) {
    return std::make_unique<ProgressBarBinding>(bar, host, new QProgressBar(parent));
}

}  // namespace gui
