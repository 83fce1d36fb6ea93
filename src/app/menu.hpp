#pragma once

#include <string>
#include <vector>

namespace app {

// One entry of a menu: a command named by its handler, a separator, or a sub-menu.
struct MenuItem {
    std::string caption;               // "&Exit"; "-" for a separator
    std::string handler;               // "Exit1Click"; empty for a sub-menu or separator
    std::vector<MenuItem> children;
    bool enabled = true;
    const char* shortcut = nullptr;    // a key sequence such as "Ctrl+P", if any

    bool separator() const { return caption == "-"; }
};

std::vector<MenuItem> MainMenu();
std::vector<MenuItem> TrayMenu();

}  // namespace app
