#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QIcon>

#include "app/menu.hpp"

class QMenu;
class QMenuBar;

namespace gui {

// Which commands exist (a command whose handler is not registered is shown disabled) and how
// one is run.
struct CommandRouter {
    std::function<bool(const std::string& handler)> exists;
    std::function<void(const std::string& handler)> run;
};

void FillMenuBar(QMenuBar& bar, const std::vector<app::MenuItem>& items, const CommandRouter& router);
void FillMenu(QMenu& menu, const std::vector<app::MenuItem>& items, const CommandRouter& router);

// The program's icon: a board with a trace, drawn so that it is sharp at every size.
QIcon ProgramIcon();

}  // namespace gui
