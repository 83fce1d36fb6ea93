#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/services.hpp"
#include "form/window.hpp"

namespace app {
class MainWindow;
}

namespace shell {

// What a link opens.
enum class Target {
    MakerPage,  // a page of the maker's web site, by its path from the site's root
    Address,    // a full https address elsewhere
    Mail,       // a new message to the maker's sales address
    Document,   // one of the program's own documents, by file name
    Tool,       // a desktop program from one of the fixed tool lists
};

// One row of the link table: the control or menu command that opens something, and what.
// `source` is a menu handler ("HelpTopics1Click") or a control identifier ("Label124"),
// qualified by its window when it is not on the main window ("TForm2.Label4").
struct Link {
    const char* source;
    Target target;
    const char* where;  // path, address, document name or tool list name
};

// Every link of the program, one row each.
std::span<const Link> LinkTable();
// The row of a source; nullptr when it has none.
const Link* FindLink(std::string_view source);

// The desktop programs tried in order for the calculator and the text editor commands.
std::span<const char* const> ToolCandidates(std::string_view list);
// The files tried, in order, for a document the program ships ("EULA" gives the PDF, then the
// plain-text copy).
std::vector<std::string> DocumentCandidates(std::string_view document);

// The address a link opens: https for web pages, mailto for mail; empty for documents and tools.
std::string AddressOf(const Link& link);
// The maker's site and sales address, from the one maker constant.
std::string MakerSiteAddress(std::string_view path);
std::string MakerMailAddress();

// Opens what the link names through the services; says so in a message when it cannot.
void Open(const Link& link, form::Services& services);
// Opens the row of `source`, if there is one; false when the table has no such row.
bool OpenSource(std::string_view source, form::Services& services);

// Wires every main-window row: menu commands as commands, link labels and images as clicks.
// Link labels turn blue; rows whose control is not on the window (a page not built) are left out.
void WireMainWindowLinks(app::MainWindow& main);
// Wires the rows of another window (rows named "<window>.<control>").
void WireWindowLinks(form::Window& window, form::Services& services);

}  // namespace shell
