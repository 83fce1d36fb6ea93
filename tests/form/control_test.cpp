// Event semantics of the form model and the result writer.
#include <gtest/gtest.h>

#include "form/control.hpp"
#include "form/dispatch.hpp"
#include "form/errors.hpp"
#include "form/fakes.hpp"
#include "form/result_writer.hpp"
#include "form/window.hpp"

namespace {

// One window with six controls. Each handler appends a line to log, so a test can compare the
// exact order of events. Filling the lists in SetUp logs nothing, because ListsFireByKind expects
// only the entries from its own calls.
struct Fixture : ::testing::Test {
    form::Window window{"TTest"};
    form::Edit edit{window, "Edit1", nullptr};
    form::RadioGroup radio{window, "RadioGroup1", nullptr};
    form::ComboBox combo{window, "ComboBox1", nullptr};
    form::CheckBox check{window, "CheckBox1", nullptr};
    // The spinner writes into edit. Its bottom of -81 is the value Step(-1) holds in
    // SpinnerStepsFromTheTypedWholeNumber.
    form::UpDown spinner{window, "UpDown1", nullptr, &edit, -81, 300, 22};
    form::TabControl tabs{window, "TabControl1", nullptr};
    std::vector<std::string> log;

    void SetUp() override {
        edit.onChange = [this] { log.push_back("change " + edit.text()); };
        radio.onClick = [this] { log.push_back("radio " + std::to_string(radio.itemIndex())); };
        combo.onChange = [this] { log.push_back("combo"); };
        check.onClick = [this] { log.push_back("check"); };
        spinner.onChanging = [this] { log.push_back("changing " + edit.text()); };
        spinner.onClick = [this] { log.push_back("click " + edit.text()); };
        tabs.onChange = [this] { log.push_back("tab"); };
        radio.setItems({"a", "b"});
        combo.setItems({"x", "y"});
        tabs.setTabs({"one", "two"});
    }
};

// A setText from code fires onChange only when the text changes, so the second "5" adds nothing.
TEST_F(Fixture, CodeSetTextFiresOnlyWhenItDiffers) {
    edit.setText("5");
    edit.setText("5");
    EXPECT_EQ(log, std::vector<std::string>{"change 5"});
}

// Radio and check fire on code changes that differ from the current value. Combo and tabs fire
// only on user gestures. Tab 1 is already selected by code, so clicking it is silent and only the
// click on tab 0 logs "tab".
TEST_F(Fixture, ListsFireByKind) {
    radio.setItemIndex(1);
    radio.setItemIndex(1);
    combo.setItemIndex(1);  // code: nothing
    combo.Pick(1);          // user: always
    check.setChecked(true);
    check.setChecked(true);
    tabs.setTabIndex(1);  // code: nothing
    tabs.Click(1);        // the selected tab: nothing
    tabs.Click(0);
    EXPECT_EQ(log, (std::vector<std::string>{"radio 1", "combo", "check", "tab"}));
}

// clearItems moves the index to -1 without running onClick.
TEST_F(Fixture, ClearingAListSelectsNothingSilently) {
    radio.setItemIndex(0);
    log.clear();
    radio.clearItems();
    EXPECT_EQ(radio.itemIndex(), -1);
    EXPECT_TRUE(log.empty());
}

// Step reads the whole number in edit. onChanging runs first and still sees 40, then the edit's
// onChange sees 41, then onClick runs.
TEST_F(Fixture, SpinnerStepsFromTheTypedWholeNumber) {
    edit.setText("40");
    log.clear();
    spinner.Step(+1);
    EXPECT_EQ(log, (std::vector<std::string>{"changing 40", "change 41", "click 41"}));
    edit.setText("-81");
    spinner.Step(-1);  // clamped at the bottom of the range
    EXPECT_EQ(edit.text(), "-81");
}

// An unchanged setText leaves the revision alone, and setHint moves it. The window's revision
// equals the edit's latest one.
TEST_F(Fixture, RevisionsMoveOnlyOnChange) {
    const auto before = edit.revision();
    edit.setText(edit.text());
    EXPECT_EQ(edit.revision(), before);
    edit.setHint("h");
    EXPECT_GT(edit.revision(), before);
    EXPECT_EQ(window.revision(), edit.revision());
}

// Infinity and NaN show "Error" in red. A finite value brings back the Navy set earlier, so red
// only overrides the font colour and does not replace it.
TEST_F(Fixture, ResultWriterShowsErrorInRedForNonFiniteValues) {
    edit.setFontColor(form::Color::Navy);
    form::WriteResult(edit, "%.3f Ohms", 1.0 / 0.0);
    EXPECT_EQ(edit.text(), "Error");
    EXPECT_EQ(edit.effectiveColor(), form::Color::Red);
    form::WriteResult(edit, "%.3f Ohms", std::nan(""));
    EXPECT_EQ(edit.text(), "Error");
    form::WriteResult(edit, "%.3f Ohms", 50.0);
    EXPECT_EQ(edit.text(), "50.000 Ohms");
    EXPECT_EQ(edit.effectiveColor(), form::Color::Navy);
}

// Dispatch turns the thrown ConversionError into a shown message. Text written before the throw is
// not rolled back.
TEST(Dispatch, ShowsTheErrorAndKeepsWhatWasWritten) {
    form::Window window{"TTest"};
    form::Edit edit{window, "Edit1", nullptr};
    form::RecordingMessages messages;
    form::Dispatch(messages, [&] {
        edit.setText("written");
        throw form::ConversionError("'x' is not a valid floating point value");
    });
    EXPECT_EQ(edit.text(), "written");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"'x' is not a valid floating point value"});
}

// A duplicate identifier throws logic_error and leaves the first control registered. Find returns
// nullptr for an unknown name.
TEST(Window, RejectsDuplicateIdentifiers) {
    form::Window window{"TTest"};
    form::Edit first{window, "Edit1", nullptr};
    EXPECT_THROW((form::Label{window, "Edit1", nullptr}), std::logic_error);
    EXPECT_EQ(window.Find("Edit1"), &first);
    EXPECT_EQ(window.Find("Edit2"), nullptr);
}

}  // namespace
