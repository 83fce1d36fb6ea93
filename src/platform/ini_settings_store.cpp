#include "platform/ini_settings_store.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <QSaveFile>
#include <QString>

#include "settings/registry_defaults.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string SectionLine() { return std::string("[") + settings::kSettingsKey + "]"; }

std::string Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

IniSettingsStore::IniSettingsStore(std::string path) : path_(Absolute(path)) { Load(); }

bool IniSettingsStore::Load() {
    std::error_code ec;
    if (path_.empty() || fs::is_directory(path_, ec)) return false;
    std::ifstream in(path_);
    if (!in) return false;
    values_.clear();
    std::string line;
    bool inKey = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            inKey = line == SectionLine();
            continue;
        }
        const size_t eq = line.find('=');
        if (inKey && eq != std::string::npos) values_[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return true;
}

// Written by hand rather than through QSettings: QSettings would escape the section name
// ("Software%5CTorvyn%20PCB...") and quote texts with commas or outer spaces ("0,5" as "\"0,5\""),
// which earlier builds cannot read, and it reads a decimal comma back as a list.
bool IniSettingsStore::Save() const {
    std::vector<std::string> lines{SectionLine()};
    for (const auto& [name, value] : values_) lines.push_back(name + '=' + value);
    std::string why;
    return Replace(lines, why);
}

std::vector<std::string> IniSettingsStore::Lines(const std::vector<Value>& values) const {
    std::vector<std::string> lines{SectionLine()};
    for (const Value& value : values) lines.push_back(value.name + '=' + value.text);
    return lines;
}

bool IniSettingsStore::Replace(const std::vector<std::string>& lines, std::string& why) const {
    if (path_.empty()) {
        why = "there is no home folder to keep the settings in";
        return false;
    }
    const fs::path file(path_);
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        why = path_ + " is a folder";
        return false;
    }
    if (!MakePrivateFolders(file.parent_path().string(), why)) return false;
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    // A temporary file beside the old one, flushed to disk and renamed over it: a crash never
    // leaves half a file, and two programs writing at once never share a temporary.
    // Unbuffered, so that a failed write (a full disk) is seen here rather than lost in the
    // flush at commit, which would put an empty file in place of the old one; and synced
    // before the rename, for a disk that only refuses when the data goes out.
    QSaveFile out(QString::fromStdString(path_));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        why = out.errorString().toStdString();
        return false;
    }
    if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        why = out.errorString().toStdString();
        out.cancelWriting();
        return false;
    }
    if (out.handle() >= 0 && ::fsync(out.handle()) != 0) {
        why = std::strerror(errno);
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        why = out.errorString().toStdString();
        return false;
    }
    return true;
}

bool IniSettingsStore::ReplaceAll(const std::vector<Value>& values, std::string& why) {
    for (const Value& value : values) {
        if (value.name.empty() || value.name.find_first_of("=\n\r[") != std::string::npos ||
            value.text.find_first_of("\n\r") != std::string::npos) {
            why = "'" + value.name + "' cannot be kept in the settings file";
            return false;
        }
    }
    if (!Replace(Lines(values), why)) return false;
    values_.clear();
    for (const Value& value : values) values_[value.name] = value.text;
    return true;
}

bool IniSettingsStore::InstallDefaultsIfMissing() {
    std::error_code ec;
    if (path_.empty() || fs::exists(path_, ec) || ec) return false;
    std::vector<Value> defaults;
    for (const auto& value : settings::kDefaultValues) defaults.push_back({value.name, value.text});
    std::string why;
    return ReplaceAll(defaults, why);
}

bool IniSettingsStore::OpenReadOnly() {
    open_ = Load();
    return open_;
}

bool IniSettingsStore::OpenOrCreate() {
    if (!Load() && !Save()) return false;
    open_ = true;
    return true;
}

std::string IniSettingsStore::Read(const std::string& name) {
    const auto it = values_.find(name);
    return open_ && it != values_.end() ? it->second : std::string();
}

bool IniSettingsStore::Write(const std::string& name, const std::string& value) {
    if (!open_) return false;
    // Names and texts are the program's own; a line break would split the entry.
    if (name.find_first_of("=\n\r[") != std::string::npos || value.find_first_of("\n\r") != std::string::npos)
        return false;
    values_[name] = value;
    return Save();
}

bool MakePrivateFolders(const std::string& folder, std::string& why) {
    if (folder.empty()) return true;
    fs::path made;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (::mkdir(made.c_str(), S_IRWXU) == 0 || errno == EEXIST) continue;
        why = "cannot make the folder " + made.string() + ": " + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        why = folder + " is not a folder";
        return false;
    }
    return true;
}

std::string DefaultSettingsPath() {
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); absolute(xdg)) {
        base = xdg;
    } else {
        std::string home;
        if (const char* env = std::getenv("HOME"); absolute(env)) home = env;
        else if (const passwd* user = ::getpwuid(::getuid()); user && absolute(user->pw_dir)) home = user->pw_dir;
        if (home.empty()) return {};
        base = home + "/.config";
    }
    return base + "/Torvyn PCB Design, Inc./Kalvex.ini";
}

}  // namespace platform
