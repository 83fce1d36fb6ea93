// Random inputs across every mode of the conductor page, in both unit systems and both
// decimal styles, against the page's formulas written out plainly here.
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/current/ipc_current_model.hpp"
#include "form/format.hpp"
#include "support/finite_texts.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;

// One random configuration of the page. Its booleans and indices are the radio items RunDraws
// selects, and lengths are in mils or mm as metric says. widthOrCurrent is a width in current mode
// and amps in width mode.
struct Draw {
    bool metric;
    int ipcVersion;  // 0 with modifiers, 1 without, 2 IPC-2221A
    int etch;        // 0 "Etch Factor 1:1", 1 "None"
    bool forWidth;
    bool external;
    bool parallel;
    bool plane;
    int planeThickness;
    int base;
    int plating;
    double rise, ambient;
    double widthOrCurrent, length, board, count, distance, frequency;
};

struct Expected {
    double total;   // copper thickness, mils or mm
    double area;    // shown cross-section, square mils or mm²
    double result;  // current (A) or width
    double resistance, power, drop, dbm;
    double depth;  // mils or um
    double percentage;
    bool red;
};

// Base and plating thicknesses in the item order of RadioGroup4 and RadioGroup1; plating item 0
// adds nothing.
constexpr double kBaseMils[] = {0.35, 0.7, 1.4, 2.1, 2.8, 3.5, 4.2, 5.6, 7.0};
constexpr double kBaseMm[] = {0.009, 0.018, 0.035, 0.053, 0.07, 0.088, 0.106, 0.142, 0.178};
constexpr double kPlatingMils[] = {0, 0.7, 1.4, 2.1, 2.8, 3.5, 4.2};
constexpr double kPlatingMm[] = {0, 0.018, 0.035, 0.053, 0.07, 0.088, 0.106};

// The conductor page's calculation, step by step as the page describes it.
Expected Calculate(const Draw& d) {
    Expected e{};
    const calc::UnitSystem units = d.metric ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial;
    const double base = d.metric ? kBaseMm[d.base] : kBaseMils[d.base];
    const double plating = d.external ? (d.metric ? kPlatingMm[d.plating] : kPlatingMils[d.plating]) : 0;
    const double t = base + plating;
    e.total = t;
    // Plating counts only outside, and the 0.048 constant applies only to IPC-2221A on the
    // external layer; every other case uses 0.024.
    const double k = d.ipcVersion == 2 && d.external ? 0.048 : 0.024;
    double areaSqMils;
    double current;
    // Width mode inverts I = k·ΔT^0.44·A^0.725 for square mils, converts at 1550 per mm², then
    // undoes the etch profile. Current mode goes the other way, applying the modifiers only for
    // version 0.
    if (d.forWidth) {
        current = d.widthOrCurrent;
        areaSqMils = std::pow(current / (k * std::pow(d.rise, 0.44)), 1 / 0.725);
        e.area = d.metric ? areaSqMils / 1550 : areaSqMils;
        e.result = d.etch == 0 ? (t * t + e.area) / t : e.area / t;
    } else {
        const double w = d.widthOrCurrent;
        const double n = d.parallel ? d.count : 1;
        e.area = d.etch == 0 ? (w - t) * n * t : w * t * n;
        areaSqMils = d.metric ? e.area * 1550 : e.area;
        current = k * std::pow(d.rise, 0.44) * std::pow(areaSqMils, 0.725);
        if (d.ipcVersion == 0) {
            const double planeFactor =
                d.plane ? calc::PlaneModifier(d.distance, static_cast<calc::PlaneCopper>(d.planeThickness), units)
                        : 1.0;
            current = current * calc::Ipc2152Modifier(d.rise, e.area, units) *
                      calc::BoardThicknessModifier(d.board, units) / n * planeFactor * 0.98;
        }
        e.result = current;
    }
    // Resistivity is taken at ambient plus rise. The area is divided by the count only for
    // parallel conductors in current mode, giving one conductor's resistance.
    const double tc = d.ambient + d.rise;
    const double rho = ((tc - 20) * 0.00393 + 1) * (d.metric ? 0.0265 : 0.0006787);
    e.resistance = rho * d.length / (areaSqMils / (d.parallel && !d.forWidth ? d.count : 1));
    e.power = current * current * e.resistance;
    e.drop = current * e.resistance;
    e.dbm = 10 * std::log10(e.power * 1000);
    // Depth is in metres with the frequency in MHz; 1 MHz gives about 6.6e-5 m, or 66 µm. Half the
    // copper is expressed in the shown unit, with mm × 1000 giving µm.
    const double delta = std::sqrt(1.72e-8 / (3.14159 * 1.256636e-05 * d.frequency * 100000));
    e.depth = d.metric ? delta * 1000000 : delta * 1000000 * 0.03937007874015749;
    const double half = d.metric ? t / 2 * 1000 : t / 2;
    e.percentage = e.depth / half * 100;
    e.red = e.depth < half;
    return e;
}

double Uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Draws follow the page's modes: width mode only outside version 0, and parallel conductors only
// inside it. Widths start 1% above the plated thickness, keeping a 1:1 area positive on either
// layer. Frequencies are log-uniform, so every decade from 0.01 to 5000 is equally likely.
Draw MakeDraw(std::mt19937& random) {
    Draw d{};
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    d.metric = pick(2);
    d.ipcVersion = pick(3);
    d.etch = pick(2);
    d.forWidth = d.ipcVersion != 0 && pick(2);
    d.external = pick(2);
    d.parallel = d.ipcVersion == 0 && pick(2);
    d.plane = pick(2);
    d.planeThickness = pick(2);
    d.base = pick(9);
    d.plating = pick(7);
    d.rise = std::round(Uniform(random, 1, 150) * 10) / 10;
    d.ambient = std::round(Uniform(random, -40, 50));
    const double scale = d.metric ? 0.0254 : 1;  // mils to mm
    const double thickness =
        (d.metric ? kBaseMm[d.base] + kPlatingMm[d.plating] : kBaseMils[d.base] + kPlatingMils[d.plating]);
    d.widthOrCurrent = d.forWidth ? Uniform(random, 0.05, 30) : thickness * 1.01 + Uniform(random, 0, 400) * scale;
    d.length = Uniform(random, 1, 40000) * scale;
    d.board = Uniform(random, 1, 150) * scale;
    d.count = std::round(Uniform(random, 2, 40));
    d.distance = Uniform(random, 1, 150) * scale;
    d.frequency = std::exp(Uniform(random, std::log(0.01), std::log(5000)));
    return d;
}

// A shown number agrees when it is the expected value rounded to the decimals shown.
void ExpectShown(const std::string& shown, double expected, int decimals, const std::string& what) {
    const double value = std::stod(shown);
    const double tolerance = 0.5 * std::pow(10, -decimals) * (1 + 1e-9) + 1e-12 * std::fabs(expected);
    EXPECT_NEAR(value, expected, tolerance) << what << " shows '" << shown << "'";
}

// Each draw gets a fresh Headless, so no state carries over. Options are set before page 1 is
// shown, values are typed without Enter, and queued messages are dropped before the single Solve
// that is checked.
void RunDraws(form::DecimalStyle style, unsigned seed) {
    std::mt19937 random(seed);
    for (int i = 0; i < 150; ++i) {
        const Draw d = MakeDraw(random);
        Headless h(style);
        h.form().Dispatch([&] {
            settings::ProgramOptionsDialog& options = h.program.programOptions();
            h.form().unitsList.setItemIndex(d.metric ? 1 : 0);
            options.ipcVersion.setItemIndex(d.ipcVersion);
            options.etchFactor.setItemIndex(d.etch);
        });
        h.Page(1);
        h.Select("RadioGroup3", d.external ? 1 : 0);
        h.Select("RadioGroup8", d.forWidth ? 1 : 0);
        h.Select("RadioGroup15", d.parallel ? 1 : 0);
        h.Select("RadioGroup2", d.plane ? 1 : 0);
        h.Select("RadioGroup5", d.planeThickness);
        h.Select("RadioGroup4", d.base);
        h.Select("RadioGroup1", d.plating);
        auto type = [&](const char* field, double value) { h.Type(field, form::FormatGeneral(value, style)); };
        type("Edit1", d.rise);
        type("Edit2", d.ambient);
        type("Edit15", d.widthOrCurrent);
        type("Edit18", d.length);
        type("Edit126", d.board);
        type("Edit128", d.count);
        type("Edit132", d.distance);
        type("Edit130", d.frequency);
        h.TakeMessages();
        h.Solve();

        // Typed values are read back from their general form: recompute with exactly those.
        Draw typed = d;
        auto back = [&](const char* field) { return form::ReadNumber(h.text(field), style); };
        typed.widthOrCurrent = back("Edit15");
        typed.length = back("Edit18");
        typed.board = back("Edit126");
        typed.distance = back("Edit132");
        typed.frequency = back("Edit130");
        const Expected e = Calculate(typed);
        const std::string what = "draw " + std::to_string(i) + " of seed " + std::to_string(seed);

        // The only message a draw may raise is width mode's below-thickness note.
        for (const std::string& message : h.TakeMessages())
            EXPECT_EQ(message, "Conductor width is less than conductor thickess") << what;
        // In mm the total is shown in µm with no decimals.
        if (d.metric) ExpectShown(h.caption("Label56"), e.total * 1000, 0, what + " total");
        else ExpectShown(h.caption("Label56"), e.total, 2, what + " total");
        ExpectShown(h.text("Edit16"), e.area, d.metric ? 3 : 2, what + " area");
        // Three decimals apply only to a metric IPC-2221A 1:1 width, matching the page test.
        const int resultDecimals = d.forWidth && d.metric && d.ipcVersion == 2 && d.etch == 0 ? 3 : 4;
        ExpectShown(h.text("Edit17"), e.result, resultDecimals, what + " result");
        EXPECT_NE(h.text("Edit17").find(!d.forWidth ? " Amps" : d.metric ? " mm" : " mils"), std::string::npos) << what;
        ExpectShown(h.text("Edit20"), e.resistance, 5, what + " resistance");
        ExpectShown(h.text("Edit48"), e.power, 5, what + " power");
        ExpectShown(h.text("Edit78"), e.drop, 4, what + " drop");
        ExpectShown(h.text("Edit135"), e.dbm, 4, what + " dBm");
        ExpectShown(h.text("Edit129"), e.depth, 5, what + " skin depth");
        // At or above half the copper, the percentage is the fixed text "100%".
        if (e.percentage >= 100) EXPECT_EQ(h.text("Edit134"), "100%") << what;
        else ExpectShown(h.text("Edit134"), e.percentage, 2, what + " percentage");
        EXPECT_EQ(h.edit("Edit134").fontColor(), e.red ? form::Color::Red : form::Color::Navy) << what;
        EXPECT_TRUE(testing_support::NonFiniteTexts(h.form()).empty()) << what;
    }
}

// Fixed seeds repeat the same 150 draws on every run, and each failure names its draw and seed.
TEST(ConductorRandom, PointStyleAgreesWithThePlainCalculation) { RunDraws(form::DecimalStyle::Point(), 20240611); }

TEST(ConductorRandom, CommaStyleAgreesWithThePlainCalculation) { RunDraws(form::DecimalStyle::Comma(), 7); }

}  // namespace
