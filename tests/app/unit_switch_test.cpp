// The unit system switch: conversions of the typed lengths, unit texts, copper lists, the
// stored choice, the failures that stop it, and its agreement with every page's calculator.
#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/page_table.hpp"
#include "form/decimal.hpp"
#include "support/case_names.hpp"
#include "program/declared_units.hpp"
#include "support/headless.hpp"
#include "support/page_text.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Headless;
using testing_support::PrintTo;
using testing_support::ShownText;

void Units(Headless& h, int item) { h.Select("RadioGroup6", item); }

std::vector<std::string> Items(Headless& h, const char* list) { return h.get<form::RadioGroup>(list).items(); }
int Index(Headless& h, const char* list) { return h.get<form::RadioGroup>(list).itemIndex(); }

// --- conversions ----------------------------------------------------------------------------

struct ConversionCase {
    const char* name;
    const char* field;
    const char* imperial;
    const char* metric;
    const char* back;  // the general form of the typed value
};

class ConvertsTypedValues : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertsTypedValues, ToMetricAndBack) {
    const ConversionCase& c = GetParam();
    Headless h;
    h.Type(c.field, c.imperial);
    Units(h, 1);
    EXPECT_EQ(h.text(c.field), c.metric);
    Units(h, 0);
    EXPECT_EQ(h.text(c.field), c.back);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertsTypedValues,
    ::testing::Values(ConversionCase{"ViaHole", "Edit3", "10", "0.254", "10"},
                      ConversionCase{"PlaneArea", "Edit228", "64", "41290.32", "64"},  // rounded to 2 decimals
                      ConversionCase{"PlaneAreaRoundsDown", "Edit228", "0.01", "6.45", "0.01"},  // 6.4516...
                      ConversionCase{"ManualCopperMicrometres", "Edit136", "0.7", "17.78", "0.7"},
                      ConversionCase{"PlaneDistance", "Edit229", "2", "0.0508", "2"},
                      ConversionCase{"SignSurvives", "Edit67", "-3", "-0.0762", "-3"},
                      ConversionCase{"BackInGeneralForm", "Edit18", "1e3", "25.4", "1000"},
                      ConversionCase{"ScientificWhenTiny", "Edit140", "0.001", "2.54E-5", "0.001"}),
    testing_support::NameField{});

// The area keeps only 2 decimals each way, so a value with more does not come back.
TEST(UnitSwitch, AreaRoundsEachWay) {
    Headless h;
    h.Page(10);
    h.Type("Edit228", "1.234");
    Units(h, 1);
    EXPECT_EQ(h.text("Edit228"), "796.13");  // 796.1290...
    Units(h, 0);
    EXPECT_EQ(h.text("Edit228"), "1.23");  // 1.2340...
}

TEST(UnitSwitch, CommaUsersGetCommas) {
    Headless h(form::DecimalStyle::Comma());
    h.Type("Edit3", "12,5");
    h.Type("Edit228", "64");
    Units(h, 1);
    EXPECT_EQ(h.text("Edit3"), "0,3175");
    EXPECT_EQ(h.text("Edit228"), "41290,32");
    EXPECT_EQ(h.text("Edit6"), "1,5748");
    Units(h, 0);
    EXPECT_EQ(h.text("Edit3"), "12,5");
    EXPECT_EQ(h.text("Edit228"), "64");
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

// Solving for width, the conductor page's first input is a current: it keeps its text and its
// unit box keeps "Amps".
TEST(UnitSwitch, ConductorCurrentIsNotConverted) {
    Headless h;
    h.Page(1);
    h.form().Dispatch([&h] { h.program.programOptions().ipcVersion.setItemIndex(1); });
    h.Select("RadioGroup8", 1);
    h.Type("Edit15", "2");
    Units(h, 1);
    EXPECT_EQ(h.text("Edit15"), "2");
    EXPECT_EQ(h.text("Edit57"), "Amps");
    h.Select("RadioGroup8", 0);
    EXPECT_EQ(h.text("Edit57"), "mm");
    h.Type("Edit15", "0.254");
    Units(h, 0);
    EXPECT_EQ(h.text("Edit15"), "10");
    EXPECT_EQ(h.text("Edit57"), "mils");
}

// The conversion page's distance solves on every change and is converted before the board
// thickness: no cycle may read the thickness while it is still in the other units.
TEST(UnitSwitch, SolvesOnlyOnceEveryInputIsConverted) {
    Headless h;
    h.Page(1);
    h.Type("Edit126", "20");
    h.Type("Edit132", "10");
    h.Solve();
    const std::string current = h.text("Edit17");
    Units(h, 1);
    EXPECT_EQ(h.text("Edit126"), "0.508");
    Units(h, 0);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
    EXPECT_EQ(h.text("Edit126"), "20");
    EXPECT_EQ(h.text("Edit132"), "10");
    EXPECT_EQ(h.text("Edit17"), current);
}

// Every input the switch converts, wherever its page is part of the window: the default text
// comes back exactly, and the Metric text is the same length.
struct Converted {
    const char* field;
    double mmPerUnit;  // Metric value per Imperial value
};

constexpr Converted kConverted[] = {
    // clang-format off
    {"Edit3", 0.0254},   {"Edit4", 0.0254},   {"Edit5", 0.0254},   {"Edit6", 0.0254},   {"Edit9", 0.0254},
    {"Edit15", 0.0254},  {"Edit136", 25.4},   {"Edit138", 25.4},   {"Edit18", 0.0254},  {"Edit21", 0.0254},
    {"Edit26", 0.0254},  {"Edit27", 0.0254},  {"Edit32", 0.0254},  {"Edit33", 0.0254},  {"Edit67", 0.0254},
    {"Edit68", 0.0254},  {"Edit74", 0.0254},  {"Edit80", 0.0254},  {"Edit126", 0.0254}, {"Edit132", 0.0254},
    {"Edit140", 0.0254}, {"Edit211", 0.0254}, {"Edit213", 0.0254}, {"Edit228", 1 / 0.00155}, {"Edit229", 0.0254},
    {"Edit89", 25.4},    {"Edit91", 25.4},    {"Edit92", 25.4},    {"Edit157", 0.0254}, {"Edit195", 0.0254},
    {"Edit197", 0.0254}, {"Edit199", 0.0254}, {"Edit201", 0.0254}, {"Edit203", 0.0254}, {"Edit25", 0.0254},
    {"Edit46", 0.0254},  {"Edit158", 0.0254}, {"Edit34", 0.0254},  {"Edit35", 0.0254},
    // clang-format on
};

double Number(const std::string& text) { return form::ReadNumber(text, form::DecimalStyle::Point()); }

TEST(UnitSwitch, EveryConvertedInputRoundTrips) {
    Headless h;
    std::map<std::string, std::string> before;
    for (const Converted& c : kConverted)
        if (auto* field = h.form().FindAs<form::Edit>(c.field)) before[c.field] = field->text();
    EXPECT_EQ(before.size(), std::size(kConverted));

    Units(h, 1);
    for (const Converted& c : kConverted) {
        if (!before.count(c.field) || before[c.field] == "N/A") continue;
        const double imperial = Number(before[c.field]);
        const double tolerance = c.mmPerUnit > 600 ? 0.005 : std::fabs(imperial * c.mmPerUnit) * 1e-13;
        EXPECT_NEAR(Number(h.text(c.field)), imperial * c.mmPerUnit, tolerance) << c.field;
    }
    Units(h, 0);
    for (const auto& [field, text] : before) EXPECT_EQ(h.text(field), text) << field;
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

// --- unit texts, lists, the stored choice ---------------------------------------------------

TEST(UnitSwitch, SetsUnitTextsBothWays) {
    Headless h;
    Units(h, 1);
    for (const char* box : {"Edit52", "Edit56", "Edit58", "Edit127", "Edit133", "Edit62", "Edit65", "Edit71", "Edit75",
                            "Edit82", "Edit155", "Edit196", "Edit204", "Edit222", "Edit223", "Edit232"})
        EXPECT_EQ(h.text(box), "mm") << box;
    EXPECT_EQ(h.text("Edit57"), "mm");
    EXPECT_EQ(h.text("Edit83"), "mils");
    EXPECT_EQ(h.text("Edit144"), "um");
    EXPECT_EQ(h.text("Edit145"), "in");
    EXPECT_EQ(h.text("Edit86"), "\u00B0C");
    EXPECT_EQ(h.text("Edit87"), "\u00B0F");
    EXPECT_EQ(h.text("Edit231"), "Sq.mm");
    EXPECT_EQ(h.text("Edit137"), "um");
    EXPECT_EQ(h.text("Edit139"), "um");
    Units(h, 0);
    for (const char* box : {"Edit52", "Edit58", "Edit57", "Edit62", "Edit71", "Edit82", "Edit155", "Edit196", "Edit222",
                            "Edit232", "Edit137", "Edit139"})
        EXPECT_EQ(h.text(box), "mils") << box;
    EXPECT_EQ(h.text("Edit83"), "mm");
    EXPECT_EQ(h.text("Edit144"), "in");
    EXPECT_EQ(h.text("Edit86"), "\u00B0F");
    EXPECT_EQ(h.text("Edit231"), "Sq.In");
}

TEST(UnitSwitch, RebuildsCopperListsAndRestoresTheStoredSelections) {
    Headless h;
    h.Select("RadioGroup4", 4);  // stored as Base_Weight
    h.Select("RadioGroup1", 0);
    h.Select("RadioGroup5", 1);
    Units(h, 1);
    EXPECT_THAT(Items(h, "RadioGroup1"), ElementsAre("Bare PCB", "18um", "35um", "53um", "70um", "88um", "106um"));
    EXPECT_THAT(Items(h, "RadioGroup4"),
                ElementsAre("9um", "18um", "35um", "53um", "70um", "88um", "106um", "142um", "178um"));
    EXPECT_THAT(Items(h, "RadioGroup5"), ElementsAre("35um", "70um"));
    EXPECT_EQ(Index(h, "RadioGroup4"), 4);
    EXPECT_EQ(Index(h, "RadioGroup1"), 0);
    EXPECT_EQ(Index(h, "RadioGroup5"), 0);  // the plane is not stored: back to the first item
    EXPECT_EQ(h.settings.values["Units"], "1");
    Units(h, 0);
    EXPECT_THAT(Items(h, "RadioGroup1"), ElementsAre("Bare PCB", "0.5oz", "1oz", "1.5oz", "2oz", "2.5oz", "3oz"));
    EXPECT_THAT(Items(h, "RadioGroup4"),
                ElementsAre("0.25oz", "0.5oz", "1oz", "1.5oz", "2oz", "2.5oz", "3oz", "4oz", "5oz"));
    EXPECT_THAT(Items(h, "RadioGroup5"), ElementsAre("1oz", "2oz"));
    EXPECT_EQ(Index(h, "RadioGroup4"), 4);
    EXPECT_EQ(h.settings.values["Units"], "0");
    EXPECT_EQ(h.settings.values["Base_Weight"], "4");
}

// Step one reads the stored selections; when the key cannot be opened, the copies of the
// values this session wrote are used.
TEST(UnitSwitch, UnreadableKeyFallsBackToTheWrittenCopies) {
    Headless h;
    h.Select("RadioGroup4", 6);
    h.settings.values["Base_Weight"] = "2";
    Units(h, 1);
    EXPECT_EQ(Index(h, "RadioGroup4"), 2);  // the stored value wins when the key opens
    h.Select("RadioGroup4", 7);
    h.settings.values["Base_Weight"] = "0";
    h.settings.readable = false;
    Units(h, 0);
    EXPECT_EQ(Index(h, "RadioGroup4"), 7);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

// The manual base copper field follows the switch and the copper lookup reads it in the new
// units: the total shown is the same thickness.
TEST(UnitSwitch, ManualCopperKeepsItsThickness) {
    Headless h;
    h.Page(7);
    h.form().Dispatch([&h] { h.program.programOptions().manualCopperWeight.setChecked(true); });
    h.Type("Edit136", "0.7");
    h.Solve();
    EXPECT_EQ(h.caption("Label56"), "2.10 mils");  // 0.7 base + 1.4 plating
    Units(h, 1);
    EXPECT_EQ(h.text("Edit136"), "17.78");
    EXPECT_EQ(h.text("Edit138"), "35.56");
    EXPECT_EQ(h.caption("Label56"), " 53 um");
}

// --- failures -------------------------------------------------------------------------------

// A text that is not a number keeps its text; every other step of the switch still runs, so the
// window is wholly in the new system: each readable input, unit text, copper list and the stored
// choice are what a window without the slip shows, and once the field is corrected the next
// solve gives every figure that window gives. The message is the first unreadable text's, once,
// even when the current page's solve reads the same text again.
struct UnreadableCase {
    const char* name;
    int page;           // the current page
    const char* field;  // the unreadable input
};

constexpr UnreadableCase kUnreadable[] = {
    {"ViaHoleFirstInOrder", 0, "Edit3"},
    {"ConductorLength", 1, "Edit18"},
    {"PairWidth", 3, "Edit21"},
    {"PadstackDrill", 4, "Edit33"},
    {"ImpedanceHeight", 7, "Edit68"},
    {"ConversionDistance", 8, "Edit80"},
    {"InductorWidthEitherMark", 9, "Edit89"},
    {"PlaneArea", 10, "Edit228"},
    {"FusingWidth", 12, "Edit140"},
    {"ResistorLengthMovesInMetric", 13, "Edit157"},
    {"ResistorWidth", 13, "Edit158"},
    {"CrosstalkSpacing", 15, "Edit203"},
    {"ErHeight", 17, "Edit46"},
    {"ManualCopperOffThePage", 0, "Edit136"},
    {"CrosstalkLengthOffThePage", 1, "Edit195"},
};

using UnreadableParam = std::tuple<UnreadableCase, bool /*toMetric*/, bool /*comma*/>;

class UnreadableField : public ::testing::TestWithParam<UnreadableParam> {};

std::map<std::string, std::string> Texts(const form::Window& window);

TEST_P(UnreadableField, LeavesItAndFinishesTheSwitch) {
    const auto& [c, toMetric, comma] = GetParam();
    const form::DecimalStyle style = comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point();
    const std::string junk = comma ? "1.2x" : "1,2x";
    Headless h(style), reference(style);
    for (Headless* window : {&h, &reference}) {
        window->Page(c.page);
        if (!toMetric) Units(*window, 1);
        window->TakeMessages();
    }
    h.Type(c.field, junk);
    h.TakeMessages();  // a field that solves as it changes has said so already

    const int to = toMetric ? 1 : 0;
    Units(h, to);
    Units(reference, to);
    EXPECT_THAT(h.TakeMessages(), ElementsAre("'" + junk + "' is not a valid floating point value"));
    EXPECT_THAT(reference.TakeMessages(), IsEmpty());
    EXPECT_EQ(h.text(c.field), junk);

    const calc::UnitSystem system = toMetric ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial;
    for (const app::ConvertedField& converted : h.program.declaredUnits().convertedFields(system)) {
        const std::string& field = converted.field->name();
        if (field != c.field) {
            EXPECT_EQ(h.text(field), reference.text(field)) << field;
        }
    }
    for (const app::UnitText& row : h.program.declaredUnits().unitTexts())
        EXPECT_EQ(ShownText(*row.control), toMetric ? row.metric : row.imperial) << row.control->name();
    for (const char* list : {"RadioGroup1", "RadioGroup4", "RadioGroup5"}) {
        EXPECT_EQ(Items(h, list), Items(reference, list)) << list;
        EXPECT_EQ(Index(h, list), Index(reference, list)) << list;
    }
    EXPECT_EQ(h.form().unitsList.itemIndex(), to);
    EXPECT_EQ(h.settings.values["Units"], toMetric ? "1" : "0");

    h.Type(c.field, reference.text(c.field));
    h.Solve();
    reference.Solve();
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
    const std::map<std::string, std::string> expected = Texts(reference.form());
    for (const auto& [name, text] : Texts(h.form())) EXPECT_EQ(text, expected.at(name)) << name;
}

std::string UnreadableName(const ::testing::TestParamInfo<UnreadableParam>& info) {
    const UnreadableCase& c = std::get<0>(info.param);
    return std::string(c.name) + (std::get<1>(info.param) ? "_ToMetric" : "_ToImperial") +
           (std::get<2>(info.param) ? "_Comma" : "_Point");
}

INSTANTIATE_TEST_SUITE_P(PagesAndFields, UnreadableField,
                         ::testing::Combine(::testing::ValuesIn(kUnreadable), ::testing::Bool(), ::testing::Bool()),
                         UnreadableName);

// Several slips: each keeps its text and is named once, in the order of conversion (metric
// moves the resistor length behind the crosstalk inputs), also when two read alike, when the
// current page's solve reads one of them again, or when a stored copper selection stops the
// switch after them.
TEST(UnitSwitch, NamesEveryUnreadableTextOnceInConversionOrder) {
    const auto message = [](const std::string& text) { return "'" + text + "' is not a valid floating point value"; };
    {
        Headless h;
        h.Page(3);
        h.Type("Edit26", "x");
        h.Page(13);
        h.Type("Edit157", "");
        h.Page(15);
        h.Type("Edit195", "x");
        h.Page(6);
        h.TakeMessages();
        Units(h, 1);
        EXPECT_THAT(h.TakeMessages(), ElementsAre(message("x"), message("x"), message("")));
        EXPECT_EQ(h.text("Edit26"), "x");
        EXPECT_EQ(h.text("Edit157"), "");
        EXPECT_EQ(h.text("Edit27"), "0.381");  // the others: converted
        EXPECT_EQ(h.settings.values["Units"], "1");
    }
    {
        Headless h;
        h.Page(3);
        h.Type("Edit26", "wide");
        h.Type("Edit21", "abc");
        h.TakeMessages();
        Units(h, 1);  // the page's solve stops at width again
        EXPECT_THAT(h.TakeMessages(), ElementsAre(message("abc"), message("wide")));
    }
    {
        Headless h;
        h.Type("Edit3", "a");
        h.Type("Edit4", "b");
        h.settings.values["Base_Weight"] = "x";
        h.TakeMessages();
        Units(h, 1);
        EXPECT_THAT(h.TakeMessages(), ElementsAre(message("a"), message("b"), "'x' is not a valid integer value"));
    }
}

TEST(UnitSwitch, PageNineStyleFieldsAreNotReadWithTheUserSeparatorAlone) {
    // The planar inductor inputs accept a comma or a point; elsewhere a point is a
    // non-number for comma users.
    Headless h(form::DecimalStyle::Comma());
    h.Type("Edit3", "10.5");
    h.TakeMessages();
    Units(h, 1);
    EXPECT_THAT(h.TakeMessages(), ElementsAre("'10.5' is not a valid floating point value"));
    Headless p(form::DecimalStyle::Comma());
    p.Type("Edit89", "2.5");
    Units(p, 1);
    EXPECT_EQ(p.text("Edit89"), "63,5");
}

struct StoredCopperCase {
    const char* name;
    const char* value;
    const char* text;
    const char* message;
    bool plateRebuiltOnly;  // the plating list fails first
};

class BadStoredCopper : public ::testing::TestWithParam<StoredCopperCase> {};

TEST_P(BadStoredCopper, StopsWhenSelectingThatList) {
    const StoredCopperCase& c = GetParam();
    Headless h;
    h.settings.values[c.value] = c.text;
    h.TakeMessages();
    Units(h, 1);
    EXPECT_THAT(h.TakeMessages(), ElementsAre(c.message));
    EXPECT_EQ(h.text("Edit3"), "0.254");
    EXPECT_EQ(Items(h, "RadioGroup1")[1], "18um");
    if (c.plateRebuiltOnly) {
        EXPECT_EQ(Index(h, "RadioGroup1"), -1);
        EXPECT_EQ(Items(h, "RadioGroup4")[0], "0.25oz");
    } else {
        EXPECT_EQ(Index(h, "RadioGroup1"), 2);
        EXPECT_EQ(Items(h, "RadioGroup4")[0], "9um");
        EXPECT_EQ(Index(h, "RadioGroup4"), -1);
    }
    EXPECT_EQ(h.settings.values["Units"], "0");
}

INSTANTIATE_TEST_SUITE_P(Values, BadStoredCopper,
                         ::testing::Values(StoredCopperCase{"EmptyPlating", "Plate_Weight", "",
                                                            "'' is not a valid integer value", true},
                                           StoredCopperCase{"FractionalPlating", "Plate_Weight", "1.5",
                                                            "'1.5' is not a valid integer value", true},
                                           StoredCopperCase{"LettersForBase", "Base_Weight", "x",
                                                            "'x' is not a valid integer value", false}),
                         testing_support::NameField{});

// --- agreement with the calculators ---------------------------------------------------------

// With a page current, switching to Metric solves it without a message or an error text, and
// switching back gives every text of the window as it was: each calculator reads the converted
// inputs as the same board.
class SwitchesOnEveryPage : public ::testing::TestWithParam<int> {};

std::map<std::string, std::string> Texts(const form::Window& window) {
    std::map<std::string, std::string> texts;
    for (const form::Control* control : window.controls()) texts[control->name()] = ShownText(*control);
    return texts;
}

TEST_P(SwitchesOnEveryPage, MetricAndBackRestoresEveryResult) {
    const int page = GetParam();
    Headless h;
    h.Page(page);
    ASSERT_TRUE(h.form().unitsList.enabled());
    h.TakeMessages();
    const std::map<std::string, std::string> before = Texts(h.form());

    Units(h, 1);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
    for (const auto& [name, text] : Texts(h.form())) {
        if (before.at(name).find("Error") != std::string::npos) continue;
        EXPECT_EQ(text.find("Error"), std::string::npos) << name << " shows '" << text << "'";
    }

    Units(h, 0);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
    const std::map<std::string, std::string> after = Texts(h.form());
    for (const auto& [name, text] : before) {
        // The wire gauge's caption starts as "Ohms per 1000 feet"; the switch writes the short form.
        if (name == "Label200" && text == "Ohms per 1000 feet") {
            EXPECT_EQ(after.at(name), "Ohms per 1000'");
            continue;
        }
        EXPECT_EQ(after.at(name), text) << name;
    }
}

// Pages 11, 14, 18 and 19 disable the selector.
INSTANTIATE_TEST_SUITE_P(Pages, SwitchesOnEveryPage,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17),
                         [](const ::testing::TestParamInfo<int>& page) {
                             return testing_support::CaseName(app::kPages[page.param].tabCaption);
                         });

// --- the order of conversion -----------------------------------------------------------------

using calc::UnitSystem;

// A slip in every converted field: the messages name them in the window's one order of
// conversion across its pages, which switching to Metric changes in one place (the resistor
// length after the crosstalk inputs).
struct Slip {
    const char* field;
    const char* text;
};

constexpr Slip kSlipsInImperialOrder[] = {
    // clang-format off
    {"Edit3", "via hole?"},           {"Edit4", "via pad?"},            {"Edit5", "via antipad?"},
    {"Edit6", "board?"},              {"Edit9", "via length?"},         {"Edit15", "conductor width?"},
    {"Edit136", "manual base?"},      {"Edit138", "manual plating?"},   {"Edit18", "conductor length?"},
    {"Edit21", "pair width?"},        {"Edit26", "pair spacing?"},      {"Edit27", "pair height?"},
    {"Edit32", "pair height 2?"},     {"Edit33", "drill?"},             {"Edit67", "line width?"},
    {"Edit68", "line height?"},       {"Edit74", "line height 2?"},     {"Edit80", "distance?"},
    {"Edit126", "conductor board?"},  {"Edit132", "plane distance?"},   {"Edit140", "fuse width?"},
    {"Edit211", "ring?"},             {"Edit213", "isolation?"},        {"Edit228", "plane area?"},
    {"Edit229", "plane spacing?"},    {"Edit89", "inductor width?"},    {"Edit91", "inductor spacing?"},
    {"Edit92", "inductor diameter?"}, {"Edit157", "resistor length?"},  {"Edit195", "crosstalk 1?"},
    {"Edit197", "crosstalk 2?"},      {"Edit199", "crosstalk 3?"},      {"Edit201", "crosstalk 4?"},
    {"Edit203", "crosstalk 5?"},      {"Edit25", "er width?"},          {"Edit46", "er height?"},
    {"Edit158", "resistor width?"},   {"Edit34", "pad result?"},        {"Edit35", "antipad result?"},
    // clang-format on
};

std::vector<std::string> SlipMessages(const std::vector<const char*>& texts) {
    std::vector<std::string> messages;
    for (const char* text : texts)
        messages.push_back(std::string("'") + text + "' is not a valid floating point value");
    return messages;
}

TEST(UnitSwitchOrder, NamesEverySlipInTheOrderOfConversion) {
    std::vector<const char*> imperial;
    for (const Slip& slip : kSlipsInImperialOrder) imperial.push_back(slip.text);
    std::vector<const char*> metric = imperial;
    const auto length = std::find(metric.begin(), metric.end(), std::string_view("resistor length?"));
    const auto lastCrosstalk = std::find(metric.begin(), metric.end(), std::string_view("crosstalk 5?"));
    std::rotate(length, length + 1, lastCrosstalk + 1);

    for (const bool toMetric : {true, false}) {
        SCOPED_TRACE(toMetric ? "to Metric" : "to Imperial");
        Headless h;
        h.Page(6);  // a page that reads none of them
        if (!toMetric) Units(h, 1);
        for (const Slip& slip : kSlipsInImperialOrder) h.Type(slip.field, slip.text);
        h.TakeMessages();
        Units(h, toMetric ? 1 : 0);
        EXPECT_EQ(h.TakeMessages(), SlipMessages(toMetric ? metric : imperial));
    }
}

// Every field the pages declare is in the order once, and the switch gathers each page's.
TEST(UnitSwitchOrder, EveryDeclaredFieldIsConvertedOnce) {
    Headless h(form::DecimalStyle::Point(), false);
    for (const UnitSystem to : {UnitSystem::Imperial, UnitSystem::Metric}) {
        std::set<std::string> names;
        for (const app::ConvertedField& converted : h.program.declaredUnits().convertedFields(to))
            EXPECT_TRUE(names.insert(converted.field->name()).second) << converted.field->name();
        EXPECT_EQ(names.size(), std::size(kSlipsInImperialOrder));
    }
}

struct BadDeclarationCase {
    const char* name;
    bool textless;   // a unit text on a control that shows none
    int firstOrder;  // two fields' places in the order
    int secondOrder;
    bool fails;
};

class UnitDeclarationCheck : public ::testing::TestWithParam<BadDeclarationCase> {};

TEST_P(UnitDeclarationCheck, FailsWhenTheProgramIsBuilt) {
    const BadDeclarationCase& c = GetParam();
    Headless h(form::DecimalStyle::Point(), false);
    app::MainWindow& form = h.form();
    app::UnitDeclarations declared;
    declared.convertedFields = {{&form.manualBaseCopper, c.firstOrder}, {&form.manualPlating, c.secondOrder}};
    declared.unitTexts = {
        {c.textless ? static_cast<form::Control*>(&form.temperatureRiseSpin) : &form.manualBaseCopperUnit, "mils",
         "um"}};
    if (c.fails) EXPECT_THROW(program::DeclaredUnits(form, {declared}), std::logic_error);
    else EXPECT_NO_THROW(program::DeclaredUnits(form, {declared}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitDeclarationCheck,
                         ::testing::Values(BadDeclarationCase{"Right", false, 1, 2, false},
                                           BadDeclarationCase{"UnitTextWithoutText", true, 1, 2, true},
                                           BadDeclarationCase{"TwoFieldsAtOnePlace", false, 5, 5, true}),
                         testing_support::NameField{});

}  // namespace
