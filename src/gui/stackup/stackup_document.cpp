#include "gui/stackup/stackup_document.hpp"

#include <QUndoCommand>

namespace gui {

namespace {

bool Same(const stackup::Layer& a, const stackup::Layer& b) {
    return a.kind == b.kind && a.name == b.name && a.material == b.material && a.thickness == b.thickness && a.er == b.er &&
           a.lossTangent == b.lossTangent && a.frequency == b.frequency && a.role == b.role && a.dielectric == b.dielectric;
}

bool Same(const stackup::RuleLayer& a, const stackup::RuleLayer& b) {
    return a.layer == b.layer && a.width == b.width && a.spacing == b.spacing && a.pourGap == b.pourGap &&
           a.references == b.references;
}

bool Same(const stackup::Rule& a, const stackup::Rule& b) {
    return a.name == b.name && a.kind == b.kind && a.target == b.target && a.tolerance.value == b.tolerance.value &&
           a.tolerance.percent == b.tolerance.percent &&
           std::equal(a.layers.begin(), a.layers.end(), b.layers.begin(), b.layers.end(),
                      [](const auto& x, const auto& y) { return Same(x, y); });
}

bool Same(const stackup::Stackup& a, const stackup::Stackup& b) {
    return a.name == b.name && a.typical == b.typical && a.etchFactor == b.etchFactor &&
           std::equal(a.layers.begin(), a.layers.end(), b.layers.begin(), b.layers.end(),
                      [](const auto& x, const auto& y) { return Same(x, y); }) &&
           std::equal(a.rules.begin(), a.rules.end(), b.rules.begin(), b.rules.end(),
                      [](const auto& x, const auto& y) { return Same(x, y); });
}

}  // namespace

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
    if (Same(after, stackup_)) return;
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
