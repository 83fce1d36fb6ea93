// The Program References window: one scrolling text.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

Sheet ReferencesSheet() {
    return {
        .window = "TForm5", .places = {{"Memo1", {8, 8, 600, 420}}}, .size = {"TForm5", 616, 436, true, "", "Memo1"}};
}

}  // namespace gui::sheets
