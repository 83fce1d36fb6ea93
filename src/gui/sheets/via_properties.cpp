// Page 0, via properties: five via dimensions beside the via picture, then the results in two
// columns. The layer sets move the height and plating rows and the inductance (the page model
// sets their tops); the rows here are the Multi Layer ones.
#include "calc/current/via_properties_page.hpp"
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

using Page = calc::ViaPropertiesPage;

constexpr int kLeft = Page::kResultColumnLeft[0];
constexpr int kSecondColumn = Page::kResultColumnLeft[1];
constexpr Columns kInputs = {
    .label = 156, .field = 80, .unit = 44, .left = kLeft, .top = Page::kFirstInputTop, .pitch = Page::kRowPitch};
constexpr Columns kFirstResults = {.label = Page::kResultCaptionWidth - 6,
                                   .field = 122,
                                   .unit = 0,
                                   .left = kLeft,
                                   .top = Page::kFirstResultTop,
                                   .pitch = Page::kRowPitch};
constexpr Columns kSecondResults = {.label = Page::kResultCaptionWidth - 6,
                                    .field = 122,
                                    .unit = 0,
                                    .left = kSecondColumn,
                                    .top = Page::kFirstResultTop,
                                    .pitch = Page::kRowPitch};

const Sheet kViaPage{
    .boxes =
        {
            {"",
             {},
             kInputs,
             {
                 {"Label5", "Edit3", "Edit52"},
                 {"Label6", "Edit4", "Edit53"},
                 {"Label8", "Edit6", "Edit55"},
                 {"Label11", "Edit9", "Edit56"},
                 {"Label7", "Edit5", "Edit54"},
             }},
            // Microvia keeps the first three, 2 Layer the first four and the inductance, which
            // then heads the second column.
            {"",
             {},
             kFirstResults,
             {
                 {"Label10", "Edit8"},
                 {"Label12", "Edit10"},
                 {"Label84", "Edit50"},
                 {"Label83", "Edit49"},
                 {"Label14", "Edit12"},
             }},
            {"",
             {},
             kSecondResults,
             {
                 {"Label13", "Edit11"},
                 {"Label42", "Edit42"},
                 {"Label16", "Edit14"},
                 {"Label15", "Edit13"},
             }},
        },
    .places =
        {
            {"Label187", {kLeft, 22, 330, 20}},
            {"Image2", {380, 22, 210, 180}},
            {"Image7", {380, 22, 210, 180}},
            {"Image20", {380, 22, 210, 180}},
        },
};

}  // namespace

Sheet ViaPropertiesSheet() { return kViaPage; }

}  // namespace gui::sheets
