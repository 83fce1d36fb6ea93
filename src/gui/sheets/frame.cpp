// The main window's frame: tab strip, status bar, the page area and the bottom strip.
#include "app/page_table.hpp"
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

// Every page's group box fills the same page area at the left of pagePanel.
constexpr Rect kPageArea = {4, 2, 620, 622};

Sheet FrameSheet() {
    Sheet sheet;
    sheet.size = {"TForm1", 959, 757};
    sheet.places = {
        {"TabControl1", {0, 0, 959, 735}},  // pagePanel fills the area below the tabs
        {"StatusBar1", {0, 735, 959, 22}},
        // The bottom strip below the pages.
        {"Label301", {10, 632, 120, 18}},
        {"Label165", {140, 632, 40, 18}},
    };
    for (const app::PageInfo& page : app::kPages) sheet.places.push_back({page.groupBox, kPageArea});
    return sheet;
}

}  // namespace gui::sheets
