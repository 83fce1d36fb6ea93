#pragma once

// The stackup window's recently used files, newest first, kept in the program's settings store
// as "StackupFile1" ... "StackupFile8" beside the main window's own values.

#include <string>
#include <vector>

#include "form/services.hpp"

namespace gui {

class RecentFiles {
public:
    static constexpr int kMaximum = 8;

    explicit RecentFiles(form::SettingsStore& store) : store_(store) {}

    // The files as last stored; an unreadable store gives none.
    std::vector<std::string> List() const;
    // `path` goes to the top (once); the oldest falls off past kMaximum. A path the store cannot
    // keep on one line is not remembered.
    void Add(const std::string& path);
    void Remove(const std::string& path);

private:
    void Store(const std::vector<std::string>& paths);

    form::SettingsStore& store_;
};

}  // namespace gui
