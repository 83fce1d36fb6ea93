// The bandwidth, wavelength, Ohm's law and reactance pages in every state their handlers
// produce: no visible control overlaps another in its container or sticks out of it, and no
// caption or field text is cut off.
#include <functional>
#include <string>
#include <vector>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "layout_fit.hpp"

namespace gui_testing {
namespace {

struct PageState {
    std::string name;
    int page;
    std::function<void(app::MainWindow&)> reach;  // the user's steps from the page as it opens
};

void PrintTo(const PageState& state, std::ostream* out) { *out << state.name; }

void Select(app::MainWindow& form, const char* group, int index) {
    if (auto* tabs = form.FindAs<form::TabControl>(group)) return tabs->Click(index);
    form.FindAs<form::RadioGroup>(group)->setItemIndex(index);
}

void Solve(app::MainWindow& form, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [field, text] : texts) form.FindAs<form::Edit>(field)->setText(text);
    form.RunSolveCycle();
}

const std::vector<PageState>& States() {
    static const std::vector<PageState> states = {
        {"BandwidthRiseTime", 2, [](app::MainWindow&) {}},
        {"BandwidthStripline", 2, [](app::MainWindow& f) { Select(f, "RadioGroup3", 1); }},
        {"BandwidthFrequencyMHz", 2, [](app::MainWindow& f) { Select(f, "RadioGroup12", 1); }},
        {"BandwidthFrequencyKHz", 2,
         [](app::MainWindow& f) {
             Select(f, "RadioGroup12", 1);
             Select(f, "RadioGroup20", 1);
         }},
        {"BandwidthFrequencyHz", 2,
         [](app::MainWindow& f) {
             Select(f, "RadioGroup12", 1);
             Select(f, "RadioGroup20", 2);
         }},
        {"BandwidthWidestFactors", 2,
         [](app::MainWindow& f) {
             f.FindAs<form::TrackBar>("TrackBar2")->setPosition(3);
             f.FindAs<form::TrackBar>("TrackBar3")->setPosition(3);
         }},
        {"WavelengthPeriodNs", 16, [](app::MainWindow&) {}},
        {"WavelengthPeriodPs", 16, [](app::MainWindow& f) { Select(f, "RadioGroup21", 1); }},
        {"WavelengthFrequencyMHz", 16, [](app::MainWindow& f) { Select(f, "RadioGroup22", 1); }},
        {"WavelengthFrequencyHz", 16,
         [](app::MainWindow& f) {
             Select(f, "RadioGroup22", 1);
             Select(f, "RadioGroup21", 2);
         }},
        {"WavelengthLongestFraction", 16,
         [](app::MainWindow& f) { f.FindAs<form::TrackBar>("TrackBar4")->setPosition(5); }},
        {"OhmsLawVolts", 18, [](app::MainWindow&) {}},
        {"OhmsLawAmps", 18, [](app::MainWindow& f) { Select(f, "RadioGroup13", 1); }},
        {"OhmsLawOhms", 18, [](app::MainWindow& f) { Select(f, "RadioGroup13", 2); }},
        {"DividerTwo", 18, [](app::MainWindow& f) { Select(f, "TabControl3", 1); }},
        {"DividerThree", 18,
         [](app::MainWindow& f) {
             Select(f, "TabControl3", 1);
             Select(f, "RadioGroup16", 1);
         }},
        {"DividerFour", 18,
         [](app::MainWindow& f) {
             Select(f, "TabControl3", 1);
             Select(f, "RadioGroup16", 2);
         }},
        {"PiPadZinLarger", 18, [](app::MainWindow& f) { Select(f, "TabControl3", 2); }},
        {"PiPadZinSmaller", 18,
         [](app::MainWindow& f) {
             Select(f, "TabControl3", 2);
             Solve(f, {{"Edit288", "10"}, {"Edit282", "75"}});
         }},
        {"TPadZinLarger", 18, [](app::MainWindow& f) { Select(f, "TabControl3", 3); }},
        {"TPadZinSmaller", 18,
         [](app::MainWindow& f) {
             Select(f, "TabControl3", 3);
             Solve(f, {{"Edit290", "10"}, {"Edit294", "75"}});
         }},
        {"ReactanceFirstUnits", 19, [](app::MainWindow&) {}},
        {"ReactanceLastUnits", 19,
         [](app::MainWindow& f) {
             Select(f, "RadioGroup19", 2);
             Select(f, "RadioGroup17", 2);
             Select(f, "RadioGroup18", 2);
         }},
        {"ReactanceMiddleUnits", 19,
         [](app::MainWindow& f) {
             Select(f, "RadioGroup19", 1);
             Select(f, "RadioGroup17", 1);
             Select(f, "RadioGroup18", 1);
         }},
    };
    return states;
}

class SignalPageLayout : public DesktopTest, public ::testing::WithParamInterface<PageState> {};

TEST_P(SignalPageLayout, NothingOverlapsOrIsCutOff) {
    const PageState& state = GetParam();
    ClickTab(state.page);
    desktop->Act([this, &state] { state.reach(desktop->form()); });
    EXPECT_TRUE(boxes.Take().empty());

    const LayoutFit fit = CheckLayout(Widget(app::kPages[static_cast<size_t>(state.page)].groupBox));
    EXPECT_EQ(fit.faults, std::vector<std::string>{});
    EXPECT_GT(fit.controls, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryState, SignalPageLayout, ::testing::ValuesIn(States()),
                         [](const ::testing::TestParamInfo<PageState>& state) { return state.param.name; });

}  // namespace
}  // namespace gui_testing
