#pragma once

#include <string>
#include <vector>

namespace app {

// One entry of a menu: a command named by its handler, a separator, or a sub-menu.
struct MenuItem {
    std::string caption;  // "&Exit"; "-" for a separator
    std::string handler;  // "Exit1Click"; empty for a sub-menu or separator
    std::vector<MenuItem> children;
    bool enabled = true;
    const char* shortcut = nullptr;  // a key sequence such as "Ctrl+P", if any

    bool separator() const { return caption == "-"; }
};

// The designer window's command: the desktop opens it, the form model has no handler for it.
inline constexpr const char* kDesignerCommand = "ImpedanceCurrentDesigner1Click";
// The stackup window's command, likewise the desktop's.
inline constexpr const char* kStackupCommand = "Stackup1Click";

std::vector<MenuItem> MainMenu();
std::vector<MenuItem> TrayMenu();

}  // namespace app
