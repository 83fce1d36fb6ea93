#include "gui/stackup/stackup_document.hpp"

#include <QUndoCommand>

namespace gui {

class StackupChange : public QUndoCommand {
public:
    StackupChange(StackupDocument& document, const QString& text, stackup::Stackup before, stackup::Stackup after)
        : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { document_.Set(before_); }
    void redo() override { document_.Set(after_); }

private:
    StackupDocument& document_;
    stackup::Stackup before_, after_;
};

StackupDocument::StackupDocument() = default;

void StackupDocument::Edit(const QString& text, const std::function<void(stackup::Stackup&)>& change) {
    stackup::Stackup after = stackup_;
    change(after);
    if (after == stackup_) return;
    undo_.push(new StackupChange(*this, text, stackup_, std::move(after)));  // runs redo(): the change is made
}

void StackupDocument::Reset(stackup::Stackup stackup, std::string path) {
    path_ = std::move(path);
    undo_.clear();
    Set(stackup);
}

void StackupDocument::SavedAs(std::string path) {
    path_ = std::move(path);
    undo_.setClean();
}

void StackupDocument::Set(const stackup::Stackup& stackup) {
    stackup_ = stackup;
    ++revision_;
    if (onChanged) onChanged();
}

}  // namespace gui
