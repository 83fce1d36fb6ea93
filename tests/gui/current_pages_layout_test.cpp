/*
 * Checks that the via, conductor and fusing pages and the Program Options dialog lay out cleanly
 * in each listed state. Each LayoutState names a window, a page (or -1 for a dialog) and a lambda
 * that sets choices directly on the program's model. The parameterised test opens the page's tab,
 * runs the lambda through desktop->Act, clears the message boxes it raised, and then passes the
 * page's group box or the dialog's client area to CheckLayout. Any overlap or clipping fault fails
 * the state, as does an area with too few controls.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "layout_fit.hpp"
#include "settings/program_options.hpp"

namespace gui_testing {
namespace {

// One state of a page: the page, then what the user chose on it (through the model's handlers).
struct LayoutState {
    // Used as the test's name suffix and in its failure messages, so it must be unique among the
    // states and a valid gtest name.
    const char* name;
    const char* window;  // "TForm1" for a page, else the dialog
    // Index into app::kPages and the tab to click; -1 means the state is a dialog, so no tab is
    // clicked.
    int page;
    // Sets list items on the model directly, not through gestures; it runs inside desktop->Act.
    std::function<void(app::Program&)> choose;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const LayoutState& state, std::ostream* out) { *out << state.name; }

void Pick(form::RadioGroup& list, int item) { list.setItemIndex(item); }

// The version is the item index in Program Options' IPC list, e.g. 2 selects its third item.
void IpcVersion(app::Program& program, int version) { Pick(program.programOptions().ipcVersion, version); }

// Finds a radio group on the main window by its control name, such as "RadioGroup8".
form::RadioGroup& Group(app::Program& program, const char* name) {
    return *program.mainWindow().FindAs<form::RadioGroup>(name);
}

// Built once on first use; the vector's order is the order in which the states are instantiated.
const std::vector<LayoutState>& States() {
    static const std::vector<LayoutState> states = {
        {"ViaTwoLayer", "TForm1", 0, [](app::Program& p) { Pick(p.mainWindow().structureList, 0); }},
        {"ViaMultiLayer", "TForm1", 0, [](app::Program&) {}},
        {"ViaMicrovia", "TForm1", 0, [](app::Program& p) { Pick(p.mainWindow().structureList, 2); }},
        {"ViaMetricTwoLayer", "TForm1", 0,
         [](app::Program& p) {
             Pick(p.mainWindow().unitsList, 1);
             Pick(p.mainWindow().structureList, 0);
         }},
        {"ConductorDefaults", "TForm1", 1, [](app::Program&) {}},
        {"ConductorParallelAndPlane", "TForm1", 1,
         [](app::Program& p) {
             Pick(Group(p, "RadioGroup15"), 1);
             Pick(Group(p, "RadioGroup2"), 1);
         }},
        {"ConductorPlaneInternal", "TForm1", 1,
         [](app::Program& p) {
             Pick(Group(p, "RadioGroup2"), 1);
             Pick(p.mainWindow().structureList, 0);
         }},
        {"ConductorDc", "TForm1", 1,
         [](app::Program& p) { p.mainWindow().FindAs<form::CheckBox>("CheckBox1")->setChecked(true); }},
        {"ConductorWithoutModifiersWidth", "TForm1", 1,
         [](app::Program& p) {
             IpcVersion(p, 1);
             Pick(Group(p, "RadioGroup8"), 1);
         }},
        {"ConductorIpc2221MetricWidth", "TForm1", 1,
         [](app::Program& p) {
             IpcVersion(p, 2);
             Pick(p.mainWindow().unitsList, 1);
             Pick(Group(p, "RadioGroup8"), 1);
         }},
        {"Fusing", "TForm1", 12, [](app::Program&) {}},
        {"FusingMetric", "TForm1", 12, [](app::Program& p) { Pick(p.mainWindow().unitsList, 1); }},
        {"ProgramOptions", "TForm6", -1, [](app::Program&) {}},
        {"ProgramOptionsNoEtchFactor", "TForm6", -1, [](app::Program& p) { Pick(p.programOptions().etchFactor, 1); }},
    };
    return states;
}

class CurrentPagesLayout : public DesktopTest, public ::testing::WithParamInterface<LayoutState> {};

// In every state of the via, conductor and fusing pages and of the Program Options dialog, no
// two visible controls of one container overlap and no text is cut off.
TEST_P(CurrentPagesLayout, NothingOverlapsOrIsClipped) {
    const LayoutState& state = GetParam();
    app::Program& program = desktop->program();
    // Only a page has a tab to click; a dialog state (page -1) skips this.
    if (state.page >= 0) ClickTab(state.page);
    desktop->Act([&] { state.choose(program); });
    // Clears the message boxes the choices raised, so they do not carry into later checks.
    boxes.Take();

    gui::WindowView& view = *desktop->view(state.window);
    // For "Fusing", page 12 gives kPages[12].groupBox; for "ProgramOptions", page -1 gives
    // TForm6's client area.
    QWidget* area =
        state.page >= 0 ? view.widget(app::kPages[static_cast<size_t>(state.page)].groupBox) : view.client();
    const LayoutFit fit = CheckLayout(area);
    EXPECT_EQ(fit.faults, std::vector<std::string>{}) << state.name;
    // A wrong or empty area would pass the overlap check with no faults; requiring more than five
    // controls rules that out.
    EXPECT_GT(fit.controls, 5) << state.name;
}

// Builds names such as States/CurrentPagesLayout.NothingOverlapsOrIsClipped/FusingMetric.
std::string StateName(const ::testing::TestParamInfo<LayoutState>& state) { return state.param.name; }

INSTANTIATE_TEST_SUITE_P(States, CurrentPagesLayout, ::testing::ValuesIn(States()), StateName);

}  // namespace
}  // namespace gui_testing
