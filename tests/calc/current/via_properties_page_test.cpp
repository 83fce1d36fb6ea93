#include "calc/current/via_properties_page.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "calc/current/ipc_current_model.hpp"
#include "form/format.hpp"
#include "settings/program_options.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

// The via page of a started program, optionally in Metric with metric pad and opening texts
// and the Metric layer-set defaults written by a fresh activation.
struct ViaPage {
    explicit ViaPage(bool metric = false, form::DecimalStyle style = form::DecimalStyle::Point()) : app(style) {
        if (metric) {
            app.Select("RadioGroup6", 1);
            app.Type("Edit4", style.Spell("0.508"));
            app.Type("Edit5", style.Spell("1.016"));
            app.Page(0);
        }
        app.TakeMessages();
    }
    std::string text(const std::string& name) { return app.text(name); }
    std::string caption(const std::string& name) { return app.caption(name); }
    Headless app;
};

TEST(ViaPropertiesPage, StartsWithTheStandardThroughVia) {
    ViaPage page;
    EXPECT_EQ(page.text("Edit8"), "34.5575 Sq.mils");
    EXPECT_EQ(page.text("Edit10"), "2.0148 Amps");
    EXPECT_EQ(page.text("Edit11"), "0.4021 pF");
    EXPECT_EQ(page.text("Edit12"), "1.3262 nH");
    EXPECT_EQ(page.caption("Label187"), "IPC-2152 with modifiers mode");
    EXPECT_EQ(page.caption("Label55"), "Power Dissipation (dBm)");
    EXPECT_EQ(page.caption("Label27"), "42.0");
    EXPECT_EQ(page.text("Edit52"), "mils");
    EXPECT_TRUE(page.app.messages.shown.empty());
}

// The options are chosen on the Program Options dialog, as the user chooses them: each choice
// stores itself, tells the pages and solves.
void ChooseOptions(Headless& app, int ipcVersion, bool viaHeightDisabled) {
    settings::ProgramOptionsDialog& options = app.program.programOptions();
    app.form().Dispatch([&options, ipcVersion, viaHeightDisabled] {
        options.ipcVersion.setItemIndex(ipcVersion);
        options.viaHeightDisabled.setChecked(viaHeightDisabled);
    });
}

TEST(ViaPropertiesPage, CurrentFollowsTheIpcVersionAndViaHeightOption) {
    ViaPage page;
    const double plain = 0.024 * std::pow(20, 0.44) * std::pow(34.55749, 0.725);

    ChooseOptions(page.app, 0, true);
    page.app.Solve();
    EXPECT_EQ(page.text("Edit10"), form::Format("%.4f Amps", plain * 1.85 * 0.98));

    for (int version : {1, 2}) {
        ChooseOptions(page.app, version, true);
        page.app.Solve();
        EXPECT_EQ(page.text("Edit10"), "1.1698 Amps");
        EXPECT_FALSE(page.app.edit("Edit6").enabled());
        EXPECT_FALSE(page.app.get("Label8").enabled());
        EXPECT_FALSE(page.app.edit("Edit55").enabled());
    }
    EXPECT_EQ(page.caption("Label187"), "IPC-2221 mode");
    page.app.Page(0);
    EXPECT_EQ(page.caption("Label187"), "IPC-2221 mode");

    ChooseOptions(page.app, 0, true);
    EXPECT_TRUE(page.app.edit("Edit6").enabled());
    EXPECT_EQ(page.caption("Label187"), "IPC-2152 with modifiers mode");
}

TEST(ViaPropertiesPage, CurrentTurnsRedAboveTheGlassTransition) {
    ViaPage page;
    page.app.TypeEnter("Edit2", "111");  // 111 + 20 > 130
    EXPECT_EQ(page.app.edit("Edit10").fontColor(), form::Color::Red);
    page.app.TypeEnter("Edit2", "110");
    EXPECT_EQ(page.app.edit("Edit10").fontColor(), form::Color::Navy);
}

struct LimitCase {
    const char* name;
    bool metric;
    bool comma;
    const char* field;
    const char* typed;
    const char* reset;
    const char* message;
};

class ViaLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ViaLimits, ReportAndReset) {
    const LimitCase& c = GetParam();
    ViaPage page(c.metric, c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    page.app.TypeEnter(c.field, c.typed);
    EXPECT_EQ(page.text(c.field), c.reset);
    const std::vector<std::string> messages = page.app.TakeMessages();
    if (c.message) {
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), c.message);
    } else {
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Imperial, ViaLimits,
    ::testing::Values(
        LimitCase{"LengthAtMaximum", false, false, "Edit6", "1000", "1000", nullptr},
        LimitCase{"HoleAboveMaximum", false, false, "Edit3", "250.5", "250",
                  "Maximum via hole diameter can't be greater than 250mils"},
        LimitCase{"HoleBelowMinimum", false, false, "Edit3", "0.5", "1",
                  "Minimum via hole diameter can't be less than 1mil"},
        LimitCase{"PadAboveMaximum", false, false, "Edit4", "501", "500",
                  "Maximum via pad diameter can't be greater than 500mils"},
        LimitCase{"PadBelowHole", false, false, "Edit4", "8", "10",
                  "Minimum via pad diameter can't be less than via hole diameter"},
        LimitCase{"PadEqualToHole", false, false, "Edit4", "10", "10",
                  "The PTH via pad diameter should be larger than via hole diameter"},
        LimitCase{"OpeningAboveMaximum", false, false, "Edit5", "1001", "1000",
                  "Maximum reference plane opening diameter can't be greater than 1000mils"},
        LimitCase{"OpeningBelowHolePlusClearance", false, false, "Edit5", "11.5", "22",
                  "Minimum reference plane opening diameter can't be less than via hole diameter + 2mils"},
        LimitCase{"OpeningBelowPadPlusClearance", false, false, "Edit5", "21", "22",
                  "Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils"},
        LimitCase{"OpeningAtPadPlusClearance", false, false, "Edit5", "22", "22", nullptr},
        LimitCase{"LengthAboveMaximum", false, false, "Edit6", "1000.1", "1000",
                  "Maximum via length can't be greater than 1000mils"},
        LimitCase{"LengthBelowMinimum", false, false, "Edit6", "0.9", "1",
                  "Minimum via length can't be less than 1mil"},
        LimitCase{"PlatingAboveMaximum", false, false, "Edit9", "3.01", "3",
                  "Maximum plating thickness can't be greater than 3mils"},
        LimitCase{"PlatingBelowMinimum", false, false, "Edit9", "0.05", "0.1",
                  "Minimum plating thickness can't be less than 0.1mils"},
        LimitCase{"PlatingBelowMinimumComma", false, true, "Edit9", "0,05", "0,1",
                  "Minimum plating thickness can't be less than 0,1mils"},
        LimitCase{"ErAboveMaximum", false, false, "Edit7", "351", "350",
                  "Maximum dielectric constant value can't be greater than 350"},
        LimitCase{"ErBelowMinimum", false, false, "Edit7", "0.99", "1",
                  "Minimum dielectric constant value can't be less than 1"},
        LimitCase{"CountAboveMaximum", false, false, "Edit227", "1000", "999", "Via count cannot be greater than 999"},
        LimitCase{"CountBelowMinimum", false, false, "Edit227", "0", "1", "Via count cannot be less than 1"},
        LimitCase{"OpeningBelowPadPlusClearanceComma", false, true, "Edit5", "20,5", "22",
                  "Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils"}),
    testing_support::NameField{});

INSTANTIATE_TEST_SUITE_P(
    Metric, ViaLimits,
    ::testing::Values(
        LimitCase{"HoleEmpty", true, false, "Edit3", "", "0.3937",
                  "Via hole diameter can't be empty, using default of 0.3937mm"},
        LimitCase{"HoleEmptyComma", true, true, "Edit3", "", "0,3937",
                  "Via hole diameter can't be empty, using default of 0,3937mm"},
        LimitCase{"HoleAboveMaximum", true, false, "Edit3", "9.85", "9.8425",
                  "Maximum via hole diameter can't be greater than 9.8425mm"},
        LimitCase{"HoleAboveMaximumComma", true, true, "Edit3", "9,85", "9,8425",
                  "Maximum via hole diameter can't be greater than 9,8425mm"},
        LimitCase{"HoleBelowMinimum", true, false, "Edit3", "0.039", "0.0394",
                  "Minimum via hole diameter can't be less than 0.0394mm"},
        LimitCase{"PadAboveMaximum", true, false, "Edit4", "19.7", "19.685",
                  "Maximum via pad diameter can't be greater than 19.685mm"},
        LimitCase{"OpeningAboveMaximum", true, false, "Edit5", "39.4", "39.37",
                  "Maximum reference plane opening diameter can't be greater than 39.37mm"},
        LimitCase{"OpeningBelowHolePlusClearance", true, false, "Edit5", "0.3", "0.559",
                  "Minimum reference plane opening diameter can't be less than via hole diameter + 0.051mm"},
        LimitCase{"OpeningBelowPadPlusClearanceComma", true, true, "Edit5", "0,5", "0,559",
                  "Minimum reference plane opening diameter can't be less than internal pad diameter + 0,051mm"},
        LimitCase{"LengthAboveMaximum", true, false, "Edit6", "25.5", "25.4",
                  "Maximum via length can't be greater than 25.4mm"},
        LimitCase{"LengthBelowMinimum", true, false, "Edit6", "0.03", "0.0394",
                  "Minimum via length can't be less than 0.0394mm"},
        LimitCase{"PlatingAboveMaximum", true, false, "Edit9", "0.12", "0.1182",
                  "Maximum plating thickness can't be greater than 0.1182mm"},
        LimitCase{"PlatingBelowMinimumComma", true, true, "Edit9", "0,002", "0,0025",
                  "Minimum plating thickness can't be less than 0,0025mm"},
        LimitCase{"ErAboveMaximum", true, false, "Edit7", "400", "350",
                  "Maximum dielectric constant value can't be greater than 350"}),
    testing_support::NameField{});

// A reset to a sum (pad + 0.051) can read back a rounding step below the sum; it must satisfy
// its own check on the next solve.
TEST(ViaPropertiesPage, OpeningResetPassesItsOwnCheck) {
    ViaPage page(true);
    page.app.Type("Edit3", "0.0631");
    page.app.Type("Edit4", "0.0631");
    page.app.TypeEnter("Edit5", "0.1");
    EXPECT_EQ(page.text("Edit5"), "0.1141");
    page.app.TakeMessages();
    page.app.Solve();
    EXPECT_EQ(page.app.TakeMessages(),
              std::vector<std::string>{"The PTH via pad diameter should be larger than via hole diameter"});
}

// Checks compare the numbers as first read; the computation reads the reset texts.
TEST(ViaPropertiesPage, ChecksUseFirstReadNumbersAndComputationTheResets) {
    ViaPage page;
    page.app.Type("Edit3", "300");
    page.app.TypeEnter("Edit4", "280");
    EXPECT_EQ(page.app.TakeMessages(),
              (std::vector<std::string>{
                  "Maximum via hole diameter can't be greater than 250mils",
                  "Minimum via pad diameter can't be less than via hole diameter",
                  "Minimum reference plane opening diameter can't be less than via hole diameter + 2mils",
                  "Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils",
                  // the opening of 282 left inside the pad of 300 is put right before computing
                  "Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils"}));
    EXPECT_EQ(page.text("Edit3"), "250");
    EXPECT_EQ(page.text("Edit4"), "300");
    EXPECT_EQ(page.text("Edit5"), "302");
    const double area = 3.14159 * 0.25 * 252 * 252 - 3.14159 * 0.25 * 250 * 250;
    EXPECT_EQ(page.text("Edit8"), form::Format("%.4f Sq.mils", area));
    EXPECT_EQ(page.text("Edit11"), form::Format("%.4f pF", 1.41 * 4.6 * 0.062 * 0.3 / (0.302 - 0.3)));
    for (const char* field : {"Edit13", "Edit14", "Edit42"})
        EXPECT_NE(page.text(field).find_first_of("0123456789"), std::string::npos);

    page.app.TypeEnter("Edit9", "0.05");
    EXPECT_EQ(page.text("Edit9"), "0.1");
    EXPECT_EQ(page.text("Edit8"),
              form::Format("%.4f Sq.mils", 3.14159 * 0.25 * 250.2 * 250.2 - 3.14159 * 0.25 * 250 * 250));
}

TEST(ViaPropertiesPage, ViaCountDividesTheThermalResistance) {
    ViaPage page;
    page.app.TypeEnter("Edit227", "0");
    EXPECT_EQ(page.text("Edit227"), "1");
    EXPECT_EQ(page.caption("Label285"), page.caption("Label110") + " per via");
}

struct LayerSetCase {
    const char* name;
    int item;
    bool metric;
    bool comma;
    const char* height;
    const char* hole;
    const char* plating;
    const char* image;
};

class ViaLayerSets : public ::testing::TestWithParam<LayerSetCase> {};

TEST_P(ViaLayerSets, SetFieldsAndDefaults) {
    const LayerSetCase& c = GetParam();
    ViaPage page(c.metric, c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    page.app.Type("Edit3", "7");
    page.app.Select("RadioGroup3", c.item == 1 ? 0 : 1);
    page.app.Select("RadioGroup3", c.item);
    EXPECT_EQ(page.text("Edit6"), c.height);
    EXPECT_EQ(page.text("Edit3"), c.hole);
    EXPECT_EQ(page.text("Edit9"), c.plating);
    EXPECT_EQ(page.text("Edit56"), c.metric ? "mm" : "mils");
    const bool multi = c.item == 1;
    for (const char* name : {"Edit4", "Edit5", "Label6", "Label7", "Edit11", "Edit13", "Edit14", "Edit42", "Label13"})
        EXPECT_EQ(page.app.get(name).visible(), multi) << name;
    EXPECT_EQ(page.app.get("Edit12").visible(), c.item != 2);
    EXPECT_EQ(page.app.get("Edit49").visible(), c.item != 2);
    EXPECT_TRUE(page.app.get("Edit50").visible());
    for (const char* image : {"Image2", "Image7", "Image20"})
        EXPECT_EQ(page.app.get(image).visible(), std::string(image) == c.image) << image;
    if (c.item == 0) {
        EXPECT_EQ(page.text("Edit11"), "1.0000 pF");
    }
    EXPECT_GT(page.app.get("Edit9").bounds().top, page.app.get("Edit6").bounds().top);
}

INSTANTIATE_TEST_SUITE_P(
    All, ViaLayerSets,
    ::testing::Values(LayerSetCase{"TwoLayer", 0, false, false, "62", "10", "1", "Image2"},
                      LayerSetCase{"MultiLayer", 1, false, false, "62", "10", "1", "Image7"},
                      LayerSetCase{"Microvia", 2, false, false, "5", "5", "0.7", "Image20"},
                      LayerSetCase{"MicroviaComma", 2, false, true, "5", "5", "0,7", "Image20"},
                      LayerSetCase{"MetricTwoLayer", 0, true, false, "1.575", "0.254", "0.0254", "Image2"},
                      LayerSetCase{"MetricMultiLayerComma", 1, true, true, "1,575", "0,254", "0,0254", "Image7"},
                      LayerSetCase{"MetricMicrovia", 2, true, false, "0.127", "0.127", "0.01778", "Image20"},
                      LayerSetCase{"MetricMicroviaComma", 2, true, true, "0,127", "0,127", "0,01778", "Image20"}),
    testing_support::NameField{});

TEST(ViaPropertiesPage, MicroviaStillChecksTheHiddenPad) {
    ViaPage page;
    page.app.Select("RadioGroup3", 2);
    page.app.TakeMessages();
    page.app.TypeEnter("Edit3", "30");
    EXPECT_EQ(page.app.TakeMessages(),
              std::vector<std::string>{"Minimum via pad diameter can't be less than via hole diameter"});
    EXPECT_EQ(page.text("Edit4"), "30");
}

// --- whatever is typed, no result is a non-finite number -----------------------------------

const char* const kResultFields[] = {"Edit8",  "Edit10", "Edit11", "Edit12", "Edit13",
                                     "Edit14", "Edit42", "Edit49", "Edit50"};
const char* const kResultLabels[] = {"Label56", "Label110", "Label285", "Label72"};

TEST(ViaPropertiesPage, NoResultIsEverNonFinite) {
    const char* const pool[] = {"0",     "-5",     "1",      "2",   "10",   "280", "300",
                                "1e300", "-1e300", "0.0001", "250", "1000", "5e-7"};
    std::mt19937 random(7);
    auto pick = [&] { return pool[random() % std::size(pool)]; };
    for (bool metric : {false, true}) {
        ViaPage page(metric);
        for (int round = 0; round < 150; ++round) {
            page.app.Select("RadioGroup3", static_cast<int>(random() % 3));
            for (const char* field : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit9", "Edit7", "Edit227"})
                page.app.Type(field, pick());
            page.app.Solve();
            page.app.TakeMessages();
            for (const char* field : kResultFields) {
                const std::string shown = page.text(field);
                EXPECT_EQ(shown.find("nan"), std::string::npos) << field << " " << shown;
                EXPECT_EQ(shown.find("inf"), std::string::npos) << field << " " << shown;
                // Only a resonance of a barrel with no inductance left has no finite value.
                if (shown == "Error") {
                    EXPECT_TRUE(std::string(field) == "Edit14" && page.text("Edit12") == "0.0000 nH") << field;
                }
            }
            for (const char* label : kResultLabels) EXPECT_NE(page.caption(label), "Error") << label;
        }
    }
}

// --- random vias against a calculation written out from the published relations -------------

struct Expected {
    double area, current, capacitance, inductance, stepResponse, resonance, impedance;
    double resistance, power, dbm, thermal, perVia, drop;
};

Expected Independent(bool metric, int layerSet, int ipcVersion, bool heightUsed, double rise, double ambient, double er,
                     double d, double pad, double opening, double h, double t, double count) {
    Expected e{};
    const double pi = 3.14159;
    const double areaShown = pi * 0.25 * (2 * t + d) * (2 * t + d) - pi * 0.25 * d * d;
    const double a = metric ? areaShown * 1550 : areaShown;
    e.area = areaShown;
    const calc::UnitSystem units = metric ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial;
    e.current = 0.024 * std::pow(rise, 0.44) * std::pow(a, 0.725);
    if (ipcVersion == 0)
        e.current *= calc::Ipc2152Modifier(rise, areaShown, units) *
                     (heightUsed ? calc::BoardThicknessModifier(h, units) : 1.0) * 0.98;
    const double inch = metric ? 1 / 25.4 : 0.001;
    e.capacitance = layerSet == 0 ? 1.0 : 1.41 * er * h * inch * pad * inch / (opening * inch - pad * inch);
    e.inductance = std::max(0.0, 5.08 * h * inch * (std::log(4 * h / d) + 1));
    e.resonance = 1 / (2 * 3.14159 * std::sqrt(e.inductance * 1e-9 * e.capacitance * 1e-12)) * 1e-6;
    e.impedance = std::sqrt(e.inductance / (e.capacitance * 0.001));
    e.stepResponse = 2.2 * e.capacitance * e.impedance / 2;
    const double tc = ambient + rise;
    e.resistance = (1 + 0.00393 * (tc - 20)) * (metric ? 0.0265 : 0.0006787) * h / a;
    e.power = e.current * e.current * e.resistance;
    e.dbm = 10 * std::log10(e.power * 1000);
    e.thermal = h * inch / (a * 0.001 * 10.008) * 1000;
    e.perVia = e.thermal / count;
    e.drop = e.current * e.resistance * 1000;
    return e;
}

// The number in a result text and the agreement it allows: half a unit of its last digit.
void ExpectShows(const std::string& shown, double expected, const char* what) {
    const double value = std::strtod(shown.c_str(), nullptr);
    const size_t point = shown.find('.');
    const size_t end = shown.find(' ');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
    const double tolerance = 0.5 * std::pow(10, -decimals) + 1e-6 * std::fabs(expected);
    EXPECT_NEAR(value, expected, tolerance) << what << ": " << shown;
}

TEST(ViaPropertiesPage, RandomViasAgreeWithTheRelations) {
    std::mt19937 random(2024);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (bool metric : {false, true}) {
        ViaPage page(metric);
        const double scale = metric ? 0.0254 : 1.0;
        for (int round = 0; round < 120; ++round) {
            const int layerSet = static_cast<int>(random() % 3);
            const int ipcVersion = static_cast<int>(random() % 3);
            const bool heightUsed = random() % 2;
            ChooseOptions(page.app, ipcVersion, !heightUsed);
            page.app.Select("RadioGroup3", layerSet);
            // Values written the way a user types them: eight characters at most.
            auto typed = [&](const char* field, double value) {
                std::string text = form::Format("%.6g", value);
                text = text.substr(0, 8);
                page.app.Type(field, text);
                return std::strtod(text.c_str(), nullptr);
            };
            const double rise = typed("Edit1", uniform(1, 120));
            const double ambient = typed("Edit2", uniform(-40, 60));
            const double er = typed("Edit7", uniform(1, 12));
            const double d = typed("Edit3", uniform(4, 200) * scale);
            const double pad = typed("Edit4", d + uniform(1, 100) * scale);
            const double opening = typed("Edit5", pad + uniform(3, 300) * scale);
            const double h = typed("Edit6", uniform(3, 300) * scale);
            const double t = typed("Edit9", uniform(0.2, 2.9) * scale);
            const double count = typed("Edit227", std::floor(uniform(1, 999)));
            page.app.Solve();
            ASSERT_EQ(page.app.TakeMessages(), std::vector<std::string>{}) << "round " << round;

            const Expected e =
                Independent(metric, layerSet, ipcVersion, heightUsed, rise, ambient, er, d, pad, opening, h, t, count);
            ExpectShows(page.text("Edit8"), e.area, "area");
            ExpectShows(page.text("Edit10"), e.current, "current");
            if (layerSet != 2) {
                ExpectShows(page.text("Edit11"), e.capacitance, "capacitance");
                ExpectShows(page.text("Edit12"), e.inductance, "inductance");
                ExpectShows(page.text("Edit13"), e.stepResponse, "step response");
                if (e.inductance > 0) ExpectShows(page.text("Edit14"), e.resonance, "resonance");
                ExpectShows(page.text("Edit42"), e.impedance, "impedance");
            }
            ExpectShows(page.text("Edit49"), e.resistance, "resistance");
            ExpectShows(page.text("Edit50"), e.power, "power");
            ExpectShows(page.caption("Label56"), e.dbm, "dBm");
            ExpectShows(page.caption("Label110"), e.thermal, "thermal resistance");
            ExpectShows(page.caption("Label285"), e.perVia, "per via");
            ExpectShows(page.caption("Label72"), e.drop, "drop");
        }
    }
}

}  // namespace
