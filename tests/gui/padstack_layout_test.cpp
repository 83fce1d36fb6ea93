/*
 * Runs the padstack page through fifteen user states and checks its layout after each one.
 * States() builds the list: seven states in each unit system, plus one BGA state that sets no
 * units. Each state's choose callback works the main window's own controls, picking radio or combo
 * items or typing a value and solving. The test opens page 4 and runs choose inside desktop->Act.
 * It then empties boxes without checking what it held and measures the page's group box with
 * CheckLayout.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "layout_fit.hpp"

namespace gui_testing {
namespace {

// One state of the padstack page: what the user chose on it, through the model's handlers.
struct PadstackState {
    // Printed by PrintTo and used as the gtest case name, so it must be unique among States().
    std::string name;
    // Run inside desktop->Act against the live main window.
    std::function<void(app::MainWindow&)> choose;
};

void PrintTo(const PadstackState& state, std::ostream* out) { *out << state.name; }

// Looks for a radio group first, then a combo box; if neither type has that name, nothing is
// picked.
void Pick(app::MainWindow& form, const char* name, int item) {
    if (auto* group = form.FindAs<form::RadioGroup>(name)) group->setItemIndex(item);
    else if (auto* combo = form.FindAs<form::ComboBox>(name)) combo->Pick(item);
}

// The solve cycle runs after setText, so the model's handlers see the new text as if the user
// pressed Enter.
void TypeEnter(app::MainWindow& form, const char* name, const char* text) {
    auto* field = form.FindAs<form::Edit>(name);
    field->setText(text);
    form.RunSolveCycle();
}

// Two unit systems with seven states each, plus one more, gives 15 states.
std::vector<PadstackState> States() {
    std::vector<PadstackState> states;
    for (const int units : {0, 1}) {
        const std::string system = units ? "Metric" : "Imperial";
        // Wraps an action so that the unit selector is set before the action runs.
        const auto inUnits = [units](std::function<void(app::MainWindow&)> then) {
            return [units, then](app::MainWindow& form) {
                form.unitsList.setItemIndex(units);
                then(form);
            };
        };
        const char* types[] = {"ThruHole", "BgaLand", "ConductorPad", "ConductorPadBga", "CornerToCorner"};
        // The loop index is both the index into types and the radio group's item, so their orders
        // must match.
        for (int type = 0; type < 5; ++type) {
            // Units first: the BGA land type locks the unit selector.
            states.push_back(
                {system + types[type], inUnits([type](app::MainWindow& form) { Pick(form, "RadioGroup14", type); })});
        }
        states.push_back(
            {system + "NonPlatedPreset", inUnits([](app::MainWindow& form) { Pick(form, "ComboBox2", 6); })});
        states.push_back({system + "ConductorPadWarning", inUnits([](app::MainWindow& form) {
                              Pick(form, "RadioGroup14", 2);
                              TypeEnter(form, "Edit213", "50");
                          })});
    }
    // No inUnits wrapper, so the unit selector is left as it stands.
    states.push_back({"BgaLandSmallestBall", [](app::MainWindow& form) {
                          Pick(form, "RadioGroup14", 1);
                          Pick(form, "ComboBox4", 12);
                      }});
    return states;
}

class PadstackLayout : public DesktopTest, public ::testing::WithParamInterface<PadstackState> {};

// In every calculator type, style and unit system no two visible controls of the page overlap
// and no text is cut off.
TEST_P(PadstackLayout, NothingOverlapsOrIsClipped) {
    const PadstackState& state = GetParam();
    ClickTab(4);
    desktop->Act([&] { state.choose(desktop->form()); });
    boxes.Take();
    const LayoutFit fit = CheckLayout(Widget(app::kPages[4].groupBox));
    EXPECT_EQ(fit.faults, std::vector<std::string>{}) << state.name;
    // Requiring more than 5 measured controls keeps an empty or hidden page from passing.
    EXPECT_GT(fit.controls, 5) << state.name;
}

std::string StateName(const ::testing::TestParamInfo<PadstackState>& state) { return state.param.name; }

INSTANTIATE_TEST_SUITE_P(States, PadstackLayout, ::testing::ValuesIn(States()), StateName);

}  // namespace
}  // namespace gui_testing
