// The gestures every front end sends: which handlers run, in what order, through the dispatcher.
#include <gtest/gtest.h>

#include "form/dispatch.hpp"
#include "form/errors.hpp"
#include "form/fakes.hpp"
#include "form/gestures.hpp"
#include "form/window.hpp"

namespace {

// Every event that reaches the Gestures callback increments runs and goes through Dispatch. runs
// therefore counts only gestures that found a handler, and messages collects any thrown errors.
// The spinner writes into edit.
struct GestureFixture : ::testing::Test {
    form::Window window{"TTest"};
    form::Edit edit{window, "Edit1", nullptr};
    form::RadioGroup radio{window, "RadioGroup1", nullptr};
    form::ComboBox combo{window, "ComboBox1", nullptr};
    form::UpDown spinner{window, "UpDown1", nullptr, &edit, 0, 10, 5};
    form::Label label{window, "Label1", nullptr};
    form::Shape shape{window, "Shape1", nullptr};
    form::RecordingMessages messages;
    std::vector<std::string> log;
    int runs = 0;
    // Counts the events that reach the dispatcher, as the desktop's road would see them.
    form::Gestures gestures{[this](const form::Handler& handler) {
        ++runs;
        form::Dispatch(messages, handler);
    }};

    void SetUp() override {
        // The limit of 4 applies to typing but not to Fill.
        edit.setMaxLength(4);
        edit.onChange = [this] { log.push_back("change " + edit.text()); };
        edit.onKeyDown = [this](int key) { log.push_back("key " + std::to_string(key)); };
        // onExit always throws, so Leave exercises the dispatcher's error path.
        edit.onExit = [this] {
            throw form::ConversionError("'" + edit.text() + "' is not a valid floating point value");
        };
        radio.onClick = [this] { log.push_back("radio " + std::to_string(radio.itemIndex())); };
        combo.onChange = [this] { log.push_back("combo " + std::to_string(combo.itemIndex())); };
        spinner.onChanging = [this] { log.push_back("changing " + edit.text()); };
        spinner.onClick = [this] { log.push_back("click " + edit.text()); };
        label.onClick = [this] { log.push_back("label"); };
        radio.setItems({"a", "b"});
        combo.setItems({"x", "y"});
    }
};

// Type "123456" keeps "1234" and fires a single onChange. Enter sends key 13 to onKeyDown. Fill
// sets all six characters, ignoring the limit.
TEST_F(GestureFixture, TypingStopsAtTheLimitAndEnterSendsItsKey) {
    gestures.Type(edit, "123456");
    gestures.Enter(edit);
    gestures.Fill(edit, "123456");
    EXPECT_EQ(log, (std::vector<std::string>{"change 1234", "key 13", "change 123456"}));
}

// The error is shown as a message and the typed "ab" is kept.
TEST_F(GestureFixture, AnErrorBecomesAMessageAndTheTextStays) {
    gestures.Type(edit, "ab");
    gestures.Leave(edit);
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"'ab' is not a valid floating point value"});
}

// Index 2 lies outside the two items and logs nothing. A repeated pick of 1 adds no click, and
// Select with -1 logs nothing.
TEST_F(GestureFixture, OnlyListedItemsCanBePicked) {
    gestures.Pick(radio, 1);
    gestures.Pick(radio, 1);  // no change: no click
    gestures.Pick(radio, 2);
    gestures.Select(combo, 0);
    gestures.Select(combo, -1);
    EXPECT_EQ(log, (std::vector<std::string>{"radio 1", "combo 0"}));
}

// With an empty edit, onChanging sees the old empty text. The edit's onChange and the spinner's
// onClick then both see 6.
TEST_F(GestureFixture, ASpinRunsChangingThenTheStepThenClick) {
    gestures.Spin(spinner, +1);
    EXPECT_EQ(log, (std::vector<std::string>{"changing ", "change 6", "click 6"}));
}

// The shape has no onClick, the radio no onExit and the edit no focus handler, so the callback
// never runs. The label click runs it once.
TEST_F(GestureFixture, ControlsWithoutAHandlerSendNothing) {
    gestures.Click(shape);
    gestures.Leave(radio);
    gestures.Focus(edit);
    EXPECT_EQ(runs, 0);
    gestures.Click(label);
    EXPECT_EQ(log, std::vector<std::string>{"label"});
    EXPECT_EQ(runs, 1);
}

// A limit of 0 means no limit.
struct TypedCase {
    const char* name;
    std::string text;
    int limit;
    std::string typed;
};

class TypingLimit : public ::testing::TestWithParam<TypedCase> {};

// TypedText counts UTF-8 characters and never splits one. With limit 8, seven digits plus the
// two-byte character fill the limit and the trailing "5" is dropped. With limit 2, the four-byte
// character and "a" remain.
TEST_P(TypingLimit, CountsCharactersNotBytes) {
    EXPECT_EQ(form::TypedText(GetParam().text, GetParam().limit), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Fields, TypingLimit,
                         ::testing::Values(TypedCase{"NoLimit", "123456789", 0, "123456789"},
                                           TypedCase{"Cut", "123456789", 8, "12345678"},
                                           TypedCase{"TwoByteCharacterKeptWhole",
                                                     "1234567\xD9\xAB"
                                                     "5",
                                                     8, "1234567\xD9\xAB"},
                                           TypedCase{"FourByteCharacterCountsOnce",
                                                     "\xF0\x9F\x98\x80"
                                                     "ab",
                                                     2,
                                                     "\xF0\x9F\x98\x80"
                                                     "a"},
                                           TypedCase{"Shorter", "12", 8, "12"}),
                         [](const ::testing::TestParamInfo<TypedCase>& test) { return std::string(test.param.name); });

}  // namespace
