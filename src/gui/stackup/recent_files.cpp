#include "gui/stackup/recent_files.hpp"

#include <algorithm>

namespace gui {

namespace {

std::string ValueName(int index) { return "StackupFile" + std::to_string(index + 1); }

}  // namespace

std::vector<std::string> RecentFiles::List() const {
    std::vector<std::string> paths;
    if (!store_.OpenReadOnly()) return paths;
    for (int i = 0; i < kMaximum; ++i) {
        const std::string path = store_.Read(ValueName(i));
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    store_.Close();
    return paths;
}

void RecentFiles::Add(const std::string& path) {
    // The store keeps one value per line.
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return;
    std::vector<std::string> paths = List();
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > static_cast<std::size_t>(kMaximum)) paths.resize(kMaximum);
    Store(paths);
}

void RecentFiles::Remove(const std::string& path) {
    std::vector<std::string> paths = List();
    if (std::erase(paths, path) > 0) Store(paths);
}

void RecentFiles::Store(const std::vector<std::string>& paths) {
    if (!store_.OpenOrCreate()) return;
    for (int i = 0; i < kMaximum; ++i)
        store_.Write(ValueName(i),
                     i < static_cast<int>(paths.size()) ? paths[static_cast<std::size_t>(i)] : std::string());
    store_.Close();
}

}  // namespace gui
