// Whatever is typed into the bandwidth, wavelength, Ohm's law and reactance pages, in every mode,
// no control shows a non-finite number and nothing crashes.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "support/headless.hpp"

namespace {

using testing_support::Headless;

// Picks the string a user would read on a control: an edit box gives its text, a captioned control
// gives its caption, and any other control gives an empty string, which the pattern below never
// matches. The edit cast is tried first, so a control that is both is judged by its text alone.
std::string VisibleText(const form::Control& control) {
    if (const auto* edit = dynamic_cast<const form::Edit*>(&control)) return edit->text();
    if (const auto* captioned = dynamic_cast<const form::CaptionedControl*>(&control)) return captioned->caption();
    return {};
}

void ExpectNoNonFiniteText(const form::Window& window, const std::string& context) {
    // Case-blind and optionally signed, nan, inf or infinity count only when no letter touches
    // them on either side. "NaN", "-inf" and "INF dB" match, while "infinite" or "Info" do not.
    // The pattern is static, so it is compiled once for every check in the run.
    static const std::regex nonFinite(R"((^|[^A-Za-z])-?(nan|inf|infinity)([^A-Za-z]|$))", std::regex::icase);
    for (const form::Control* control : window.controls()) {
        const std::string text = VisibleText(*control);
        EXPECT_FALSE(std::regex_search(text, nonFinite))
            << control->name() << " shows '" << text << "' after " << context;
    }
}

// One mode of a page: a label for failure messages, and the clicks that put a freshly opened page
// into that mode.
struct Mode {
    const char* name;
    std::function<void(Headless&)> enter;
};

// A page number as Headless::Page takes it, with the modes to try on it; the first mode of each
// page does nothing, so it is the page as it opens.
struct PageModes {
    int page;
    std::vector<Mode> modes;
};

void Select(Headless& h, const char* control, int index) { h.Select(control, index); }
// The tab is clicked from inside the form's Dispatch rather than called directly; the lambda
// captures by reference and uses TabControl3 as it stands when it runs.
void Tab(Headless& h, int tab) {
    h.form().Dispatch([&] { h.form().FindAs<form::TabControl>("TabControl3")->Click(tab); });
}

// Every page is tried in every mode, and every value is typed into every editable input, with each
// control on the form checked after each entry.
TEST(SignalPagesDegenerateInputs, NoNonFiniteNumberIsEverShown) {
    const std::vector<PageModes> pages = {
        {2,
         {{"rise time", [](Headless&) {}},
          {"stripline", [](Headless& h) { Select(h, "RadioGroup3", 1); }},
          {"frequency", [](Headless& h) { Select(h, "RadioGroup12", 1); }},
          {"frequency Hz",
           [](Headless& h) {
               // These two selections run in this order; together they make the mode named
               // "frequency Hz".
               Select(h, "RadioGroup12", 1);
               Select(h, "RadioGroup20", 2);
           }}}},
        {16,
         {{"period", [](Headless&) {}},
          {"period ps", [](Headless& h) { Select(h, "RadioGroup21", 1); }},
          {"frequency", [](Headless& h) { Select(h, "RadioGroup22", 1); }}}},
        {18,
         {{"LED", [](Headless&) {}},
          {"amps", [](Headless& h) { Select(h, "RadioGroup13", 1); }},
          {"ohms", [](Headless& h) { Select(h, "RadioGroup13", 2); }},
          {"divider 2", [](Headless& h) { Tab(h, 1); }},
          {"divider 4",
           [](Headless& h) {
               Tab(h, 1);
               Select(h, "RadioGroup16", 2);
           }},
          {"PI pad", [](Headless& h) { Tab(h, 2); }},
          {"T pad", [](Headless& h) { Tab(h, 3); }}}},
        {19,
         {{"MHz uF mH", [](Headless&) {}},
          {"Hz pF nH",
           [](Headless& h) {
               Select(h, "RadioGroup19", 2);
               Select(h, "RadioGroup17", 2);
               Select(h, "RadioGroup18", 2);
           }}}},
    };
    // Zero of both signs, a negative, magnitudes at the top and bottom of the double range: values
    // whose division, logarithm or square would be the first to turn into inf or nan on the page.
    const char* typed[] = {"0", "-0", "-1", "1e308", "-1e308", "1e-308", "4.9e-324"};

    for (const PageModes& page : pages) {
        for (const Mode& mode : page.modes) {
            // A fresh Headless for each mode, so no mode starts from another mode's selections or
            // typed values.
            Headless h;
            h.Page(page.page);
            mode.enter(h);
            // Every input of the page, the shared Er included where the page reads it.
            std::vector<form::Edit*> inputs;
            // Inputs are the edits that take keys, are not read-only and are shown in this mode;
            // output boxes and the inputs of other modes are left out.
            for (form::Control* control : h.form().controls()) {
                auto* edit = dynamic_cast<form::Edit*>(control);
                if (edit && edit->onKeyDown && !edit->readOnly() && edit->showing()) inputs.push_back(edit);
            }
            // A lower bound of three stops a mode whose inputs failed to appear from passing with
            // nothing typed.
            EXPECT_GE(inputs.size(), 3u) << page.page << " " << mode.name;
            for (form::Edit* input : inputs) {
                if (input->name() == "Edit1" || input->name() == "Edit2" || input->name() == "Edit66")
                    continue;  // checked by the cycle
                // Each input's text is saved and put back after its values, so the next input is
                // tried against the page's own values and not, say, against 1e308 left in a
                // neighbour.
                const std::string before = input->text();
                for (const char* value : typed) {
                    h.TypeEnter(input->name(), value);
                    // The context names page, mode, input and value, so a failure reads like "16
                    // period ps EditName=-0" and points at the one entry that produced it.
                    ExpectNoNonFiniteText(
                        h.form(), std::to_string(page.page) + " " + mode.name + " " + input->name() + "=" + value);
                }
                h.TypeEnter(input->name(), before);
            }
        }
    }
}

}  // namespace
