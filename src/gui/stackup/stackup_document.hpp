#pragma once

// The stackup being edited: its layers and rules, the file it came from, and every change as a
// step of an undo stack. Each edit replaces the whole stackup (a few dozen layers and rules), so
// one command kind serves every edit and undo gives back exactly what was there.

#include <functional>
#include <string>

#include <QString>
#include <QUndoStack>

#include "stackup/stackup.hpp"

namespace gui {

class StackupDocument {
public:
    StackupDocument();

    const stackup::Stackup& stackup() const { return stackup_; }
    // Counts every change of the stackup (edits, undo, redo, a new or opened one): an answer
    // computed for an older revision is stale.
    unsigned revision() const { return revision_; }

    // An edit as one undoable step named `text` ("Edit thickness"); no step when nothing changes.
    void Edit(const QString& text, const std::function<void(stackup::Stackup&)>& change);
    // A new or opened stackup: no undo history, unmodified.
    void Reset(stackup::Stackup stackup, std::string path);

    const std::string& path() const { return path_; }
    // After a save: the file's path, and the current state is what the file holds.
    void SavedAs(std::string path);
    bool modified() const { return !undo_.isClean(); }
    QUndoStack& undoStack() { return undo_; }

    // Called after every change of the stackup.
    std::function<void()> onChanged;

private:
    friend class StackupChange;
    void Set(const stackup::Stackup& stackup);

    stackup::Stackup stackup_;
    std::string path_;
    unsigned revision_ = 0;
    QUndoStack undo_;
};

}  // namespace gui
