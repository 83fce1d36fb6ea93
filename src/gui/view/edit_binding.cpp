#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "gui/view/kinds.hpp"
#include "gui/view/style.hpp"

namespace gui {

namespace {

// The model's limit on what a user may type. Unlike QLineEdit's own limit it leaves longer texts
// written by the program whole.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(QObject* parent) : QValidator(parent) {}
    void setLimit(int limit) { limit_ = limit; }
    State validate(QString& input, int&) const override {
        return limit_ > 0 && input.size() > limit_ ? Invalid : Acceptable;
    }

private:
    int limit_ = 0;
};

// Focus changes that come from the user, not from the window being (de)activated or a menu or
// message box taking the keyboard for a moment.
bool UserFocusChange(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

class FieldWidget : public QLineEdit {
public:
    FieldWidget(form::Edit& edit, ViewHost& host, QWidget* parent) : QLineEdit(parent), edit_(edit), host_(host) {
        // Every field is bold: made so before it holds a text, which is then laid out once.
        SetBold(*this, true);
        limit_ = new TypingLimit(this);
        setValidator(limit_);
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (host_.quiet()) return;
            host_.gestures().Type(edit_, text.toStdString());
        });
    }
    void setLimit(int limit) { limit_->setLimit(limit); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && edit_.onKeyDown && !host_.quiet()) {
            host_.gestures().Enter(edit_);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (edit_.onClick && UserFocusChange(event->reason()) && !host_.quiet()) host_.gestures().Focus(edit_);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (edit_.onExit && UserFocusChange(event->reason()) && !host_.quiet()) host_.gestures().Leave(edit_);
    }

private:
    form::Edit& edit_;
    ViewHost& host_;
    TypingLimit* limit_;
};

class EditBinding : public BindingOf<form::Edit, FieldWidget> {
public:
    using BindingOf::BindingOf;

protected:
    void SyncKind() override {
        const QString text = ToQt(model_.text());
        if (widget_->text() != text) {
            // A text the program writes shows from its first character, as a number is read;
            // QLineEdit would put the cursor, and so the view, at its end.
            widget_->setText(text);
            widget_->setCursorPosition(0);
        }
        widget_->setReadOnly(model_.readOnly());
        widget_->setLimit(model_.maxLength());
        FieldLook look = FieldLook::Input;
        if (model_.readOnly()) {
            const sheets::Role role = host().RoleOf(model_);
            // Outside a sheet's rows, a read-only field with a hint is a result, one without a
            // unit text.
            const bool unit = role == sheets::Role::Unit || (role == sheets::Role::Plain && model_.hint().empty());
            look = unit ? FieldLook::Unit : FieldLook::Result;
        }
        if (look != look_) {
            look_ = look;
            SetFieldLook(*widget_, look);
            widget_->setFrame(look != FieldLook::Unit);
            // Unit texts are no stop for the Tab key; results can still be clicked and copied.
            widget_->setFocusPolicy(look == FieldLook::Unit     ? Qt::NoFocus
                                    : look == FieldLook::Result ? Qt::ClickFocus
                                                                : Qt::StrongFocus);
        }
        SetTextColor(*widget_, model_.effectiveColor());
        if (look_ == FieldLook::Result) {
            // Nobody types into a result: a disabled one is only kept out of the focus chain, and
            // its number stays as readable as any other result.
            QPalette palette = widget_->palette();
            palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
            widget_->setPalette(palette);
        }
    }

private:
    FieldLook look_ = FieldLook::Input;
};

}  // namespace

std::unique_ptr<Binding> BindEdit(form::Edit& edit, QWidget* parent, ViewHost& host) {
    return std::make_unique<EditBinding>(edit, host, new FieldWidget(edit, host, parent));
}

}  // namespace gui
