/*
 * Tests the stack-up solver against closed-form zero-thickness formulas, then checks how it builds
 * a cross-section, that a stack turned upside down gives the same answers, its error texts, its
 * tolerance check, width and spacing solving on a grid, and loss. The helpers in the anonymous
 * namespace compute the reference values, and Stripline builds the symmetric stack several tests
 * share. Evaluate(stack, rule, entry) solves one rule-layer entry of one rule, and SolveWidth and
 * BuildSection take the same indices. Builder arguments are in millimetres while rule widths and
 * section sizes are in metres, for example Core(0.2, ...) yields a 0.2e-3 section layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stack_builder.hpp"
#include "stackup/impedance.hpp"
#include "stackup/templates.hpp"

using namespace stackup;
using namespace stack_builder;

namespace {

// Adding this thickness between the cores is why the plane spacing passed to the exact formula is
// 0.4 + kThinCopper rather than 0.4.
constexpr double kThinCopper = 1e-5;  // mm: near the zero-thickness strips of the exact formulas

// Exact zero-thickness stripline, centred between planes `b` apart (Cohn).
// K(k) / K(k'), the complete elliptic integrals of the first kind of a modulus and its complement.
double EllipticRatio(double k) { return std::comp_ellint_1(k) / std::comp_ellint_1(std::sqrt(1 - k * k)); }
double ExactStripline(double w, double b, double er) {
    // The modulus is sech(π w / 2b), so a wider trace gives a smaller modulus, a smaller ratio and
    // a lower Zo.
    return 30 * std::numbers::pi / std::sqrt(er) * EllipticRatio(1 / std::cosh(std::numbers::pi * w / (2 * b)));
}
// Exact zero-thickness edge-coupled stripline, odd mode (Cohn); Zdiff = 2 Zodd.
double ExactStriplineZodd(double w, double s, double b, double er) {
    // The modulus is tanh(π w / 2b) / tanh(π (w + s) / 2b), and the ratio is divided rather than
    // multiplied, so closer traces (smaller s) give a lower odd-mode impedance.
    const double k = std::tanh(std::numbers::pi * w / (2 * b)) / std::tanh(std::numbers::pi * (w + s) / (2 * b));
    return 30 * std::numbers::pi / std::sqrt(er) / EllipticRatio(k);
}
// Hammerstad and Jensen's zero-thickness microstrip (Zo within 0.01 %, Er effective within 0.2 %).
double HammerstadJensen(double w, double h, double er) {
    const double u = w / h;
    // u is the width over the dielectric height; a and b set the exponent with which the effective
    // Er moves from (er + 1) / 2 toward er as u grows.
    const double a = 1 + std::log((std::pow(u, 4) + std::pow(u / 52, 2)) / (std::pow(u, 4) + 0.432)) / 49 +
                     std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    const double erEff = (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -a * b);
    const double f = 6 + (2 * std::numbers::pi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    return 60 * std::log(f / u + std::sqrt(1 + 4 / (u * u))) / std::sqrt(erEff);
}

// plane / core h / thin trace / core h / plane, one Er.
Stackup Stripline(double h, double er) {
    Stackup s;
    // The trace lies at index 2, which is the layer index the rule entries below name.
    s.layers = {Plane("L1"), Core(h, er), Copper("L2", kThinCopper), Core(h, er), Plane("L3")};
    return s;
}

}  // namespace

TEST(StackupImpedance, AgreesWithExactAndEstablishedFormulas) {
    Stackup stripline = Stripline(0.2, 4.0);
    // A rule is its name, kind, target in ohms, tolerance (10 with true is 10 percent) and its
    // rule-layer entries of layer index and width, with the spacing added for a pair.
    stripline.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{2, 0.15e-3}}});
    stripline.rules.push_back({"pair", RuleKind::Differential, 100, {10, true}, {{2, 0.1e-3, 0.15e-3}}});
    const LayerResult line = Evaluate(stripline, 0, 0);
    ASSERT_TRUE(line.solved) << line.error;
    // Two 0.2 mm cores plus the trace give b; the solver must agree with the exact value to within
    // 0.3 percent.
    EXPECT_NEAR(line.zo / ExactStripline(0.15, 0.4 + kThinCopper, 4.0), 1, 0.003);
    EXPECT_NEAR(line.erEffective, 4.0, 1e-3);
    // In a single dielectric the delay is √Er / c per metre, times 0.0254 for an inch: 2 /
    // 299792458 × 0.0254 ≈ 169.5 ps.
    EXPECT_NEAR(line.delayPerInch, std::sqrt(4.0) / 299792458.0 * 0.0254, 1e-15);
    const LayerResult pair = Evaluate(stripline, 1, 0);
    ASSERT_TRUE(pair.solved) << pair.error;
    EXPECT_NEAR(pair.zdiff / (2 * ExactStriplineZodd(0.1, 0.15, 0.4 + kThinCopper, 4.0)), 1, 0.003);

    Stackup microstrip;
    // A bare thin trace on a 0.1 mm core over a plane, with no mask, so the formula's air-above
    // model applies; the bound is looser, at 0.5 percent.
    microstrip.layers = {Copper("L1", kThinCopper), Core(0.1, 4.3), Plane("L2")};
    microstrip.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{0, 0.18e-3}}});
    const LayerResult surface = Evaluate(microstrip, 0, 0);
    ASSERT_TRUE(surface.solved) << surface.error;
    EXPECT_NEAR(surface.zo / HammerstadJensen(0.18, 0.1, 4.3), 1, 0.005);
}

TEST(StackupImpedance, SectionHoldsTheLayersBetweenTheReferencePlanes) {
    // An inner trace etched on the core above it: the section is turned so its foot is down, the
    // core below it, the prepreg flowing into its layer and on up to the plane.
    Stackup s;
    // Indices run 0 mask, 1 L1, 2 prepreg, 3 L2, 4 core, 5 L3, 6 prepreg, 7 L4, 8 core, 9 L5, 10
    // mask; the rule's entry 0 is L3 and entry 1 is L1.
    s.layers = {Mask(),
                Copper("L1", 0.035),
                Prepreg(0.1, 4.1),
                Plane("L2"),
                Core(0.2, 4.6),
                Copper("L3", 0.018),
                Prepreg(0.3, 4.0),
                Plane("L4"),
                Core(0.5, 3.0),
                Copper("L5", 0.035),
                Mask()};
    s.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{5, 0.1e-3}, {1, 0.2e-3}}});
    const SectionBuild inner = BuildSection(s, 0, 0);
    ASSERT_TRUE(inner.section) << inner.error;
    const auto& layers = inner.section->layers;
    // The core below, the part of the prepreg as thick as the trace, and the rest of that prepreg
    // up to L4; the planes are 0.2 + 0.018 + 0.3 = 0.518 mm apart.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_DOUBLE_EQ(layers[0].er, 4.6);  // core, below the foot
    EXPECT_NEAR(layers[0].top - layers[0].bottom, 0.2e-3, 1e-12);
    EXPECT_DOUBLE_EQ(layers[1].er, 4.0);  // the prepreg between the traces
    EXPECT_NEAR(layers[1].top - layers[1].bottom, 0.018e-3, 1e-12);
    EXPECT_DOUBLE_EQ(layers[2].er, 4.0);
    EXPECT_NEAR(*inner.section->groundAbove - *inner.section->groundBelow, 0.518e-3, 1e-12);
    EXPECT_FALSE(inner.section->mask);
    ASSERT_EQ(inner.section->conductors.size(), 1u);
    EXPECT_EQ(inner.section->conductors[0].box.bottom, 0);

    // The outer trace: mask as a coating, one prepreg down to the plane, nothing above.
    const SectionBuild outer = BuildSection(s, 0, 1);
    ASSERT_TRUE(outer.section) << outer.error;
    ASSERT_EQ(outer.section->layers.size(), 1u);
    ASSERT_TRUE(outer.section->mask);
    // Mask() with no arguments is expected to give a coating Er of 3.8.
    EXPECT_DOUBLE_EQ(outer.section->mask->er, 3.8);
    EXPECT_FALSE(outer.section->groundAbove);
}

TEST(StackupImpedance, AStackTurnedOverGivesTheSameAnswers) {
    Stackup top;
    // Indices run 0 mask, 1 S1, 2 prepreg, 3 G2, 4 core, 5 S3, 6 prepreg, 7 G4, 8 core, 9 G5; the
    // two entries sit on S1 and S3.
    top.layers = {Mask(0.015, 3.5),    Copper("S1", 0.035), Prepreg(0.09, 3.9), Plane("G2"),    Core(0.3, 4.6),
                  Copper("S3", 0.018), Prepreg(0.25, 4.2),  Plane("G4"),        Core(0.6, 4.4), Plane("G5")};
    top.etchFactor = 2;
    top.rules.push_back({"pair",
                         RuleKind::CoplanarDifferential,
                         100,
                         {10, true},
                         {{1, 0.12e-3, 0.2e-3, 0.25e-3}, {5, 0.1e-3, 0.2e-3, 0.3e-3}}});
    Stackup turned = top;
    std::reverse(turned.layers.begin(), turned.layers.end());
    const int n = static_cast<int>(top.layers.size());
    // After reversing, entry layers are remapped as n − 1 − i, so with n = 10 S1 moves from 1 to 8
    // and S3 from 5 to 4, and each entry still names the same copper.
    for (RuleLayer& e : turned.rules[0].layers) e.layer = n - 1 - e.layer;
    for (int entry : {0, 1}) {
        const LayerResult a = Evaluate(top, 0, entry), b = Evaluate(turned, 0, entry);
        ASSERT_TRUE(a.solved && b.solved) << a.error << b.error;
        // The answers must match to a relative 1e-9, so turning the stack over may change rounding
        // only.
        EXPECT_NEAR(a.zdiff, b.zdiff, 1e-9 * a.zdiff);
        EXPECT_NEAR(a.zcommon, b.zcommon, 1e-9 * a.zcommon);
    }
    // Dielectrics beyond a trace's planes take no part; the prepreg in the trace's layer does.
    Stackup beyond = top;
    // Layer 8 is the core below G4, outside S3's planes, so changing it must leave Zdiff
    // unchanged.
    beyond.layers[8].er = 2.0;
    EXPECT_NEAR(Evaluate(beyond, 0, 1).zdiff, Evaluate(top, 0, 1).zdiff, 1e-9);
    Stackup filled = top;
    // Layer 6 is the prepreg between S3 and G4; lowering its Er from 4.2 to 3.0 must raise Zdiff
    // by more than an ohm.
    filled.layers[6].er = 3.0;
    EXPECT_GT(Evaluate(filled, 0, 1).zdiff, Evaluate(top, 0, 1).zdiff + 1);
}

TEST(StackupImpedance, ResultsSayWhatIsWrongInsteadOfANumber) {
    Stackup s = Stripline(0.2, 4.0);
    // Both planes become signal layers, so the trace has no reference; the error counts rules and
    // layers from 1, giving rule 1 and layer 3 for index 2.
    s.layers[4].role = CopperRole::Signal;
    s.layers[0].role = CopperRole::Signal;
    s.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{2, 0.15e-3}}});
    LayerResult r = Evaluate(s, 0, 0);
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.error,
              "rule 1 (\"se\") on layer 3 (\"L2\"): the trace has no reference plane "
              "(make a copper layer a plane, or name one)");
    // Naming layers 0 and 4 as the references lets the solve succeed though neither is a plane.
    s.rules[0].layers[0].references = References{0, 4};  // named by override
    EXPECT_TRUE(Evaluate(s, 0, 0).solved);

    s = Stripline(0.2, 4.0);
    // A 0.05e-3 thick trace only 0.08e-3 wide with etch factor 1 is expected to fail with the etch
    // error rather than produce a number.
    s.layers[2].thickness = 0.05e-3;
    s.etchFactor = 1;
    s.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{2, 0.08e-3}}});
    r = Evaluate(s, 0, 0);
    EXPECT_FALSE(r.solved);
    EXPECT_NE(r.error.find("the etch leaves the trace no top face"), std::string::npos) << r.error;
    EXPECT_FALSE(Evaluate(s, 3, 0).solved);  // no such rule: no crash
}

TEST(StackupImpedance, ToleranceInOhmsOrPercent) {
    Rule rule{"r", RuleKind::SingleEnded, 50, {10, true}, {}};
    // With 10 percent of 50, the band is ±5 ohms, so 55 passes and 55.01 fails; with 2 ohms
    // (false), 48 passes and 47.9 fails.
    EXPECT_TRUE(WithinTolerance(rule, 55));
    EXPECT_FALSE(WithinTolerance(rule, 55.01));
    rule.tolerance = {2, false};
    EXPECT_TRUE(WithinTolerance(rule, 48));
    EXPECT_FALSE(WithinTolerance(rule, 47.9));
    // A NaN result is never within tolerance.
    EXPECT_FALSE(WithinTolerance(rule, std::nan("")));
}

TEST(StackupSolveWidth, RoundsToTheGridValueNearestTheTarget) {
    Stackup s = Template(8);
    s.rules.push_back({"50R", RuleKind::SingleEnded, 50, {1, true}, {{5, 0.3e-3}}});
    s.rules.push_back({"90R", RuleKind::Differential, 90, {1, true}, {{1, 0.1e-3, 0.2e-3}}});
    // The grid is 5 µm; the tolerance of 1 percent is tight enough that the rounded answer must
    // still be checked against the target.
    const double grid = 0.005e-3;
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        const WidthSolution w = SolveWidth(s, rule, 0, SolveFor::Width, grid);
        ASSERT_TRUE(w.solved) << w.error;
        EXPECT_NEAR(std::remainder(w.length, grid), 0, 1e-12);
        EXPECT_EQ(w.ruleLayer.width, w.length);
        // The answer shown is the one at the rounded width, and neither grid neighbour is nearer.
        Stackup at = s;
        at.rules[static_cast<std::size_t>(rule)].layers[0] = w.ruleLayer;
        EXPECT_DOUBLE_EQ(Evaluate(at, rule, 0).value, w.result.value);
        const double target = s.rules[static_cast<std::size_t>(rule)].target;
        // Evaluating one grid step either side must land no nearer the target than the width
        // returned.
        for (double step : {-grid, grid}) {
            at.rules[static_cast<std::size_t>(rule)].layers[0].width = w.length + step;
            EXPECT_GE(std::abs(Evaluate(at, rule, 0).value - target), std::abs(w.result.value - target));
        }
        EXPECT_TRUE(w.result.withinTolerance);
        // The solver must reach the answer in fewer than 15 evaluations.
        EXPECT_LT(w.solves, 15);
    }
    // The spacing of a pair, its width kept.
    const WidthSolution spacing = SolveWidth(s, 1, 0, SolveFor::Spacing, grid);
    // Solving for spacing must leave the pair's width at 0.1e-3 and bring Zdiff within an ohm of
    // 90.
    ASSERT_TRUE(spacing.solved) << spacing.error;
    EXPECT_EQ(spacing.ruleLayer.width, 0.1e-3);
    EXPECT_NEAR(spacing.result.zdiff, 90, 1);
}

TEST(StackupSolveWidth, ATargetOutOfReachIsSaidSo) {
    Stackup s = Template(4);
    s.rules.push_back({"1R", RuleKind::SingleEnded, 1, {1, true}, {{1, 0.3e-3}}});
    s.rules.push_back({"400R", RuleKind::Differential, 400, {1, true}, {{1, 0.1e-3, 0.2e-3}}});
    // A 1 ohm single-ended target cannot be reached by any width, and the error must say so by its
    // value.
    const WidthSolution low = SolveWidth(s, 0, 0, SolveFor::Width, 0.005e-3);
    EXPECT_FALSE(low.solved);
    EXPECT_NE(low.error.find("the target of 1 ohms is out of reach"), std::string::npos) << low.error;
    // Zdiff never passes twice the uncoupled line's Zo, however far apart.
    const WidthSolution wide = SolveWidth(s, 1, 0, SolveFor::Spacing, 0.005e-3);
    EXPECT_FALSE(wide.solved);
    EXPECT_NE(wide.error.find("out of reach"), std::string::npos) << wide.error;
    // Solving for spacing on a single-ended rule fails, and so does a zero grid.
    EXPECT_FALSE(SolveWidth(s, 0, 0, SolveFor::Spacing, 0.005e-3).solved);
    EXPECT_FALSE(SolveWidth(s, 0, 0, SolveFor::Width, 0).solved);
}

TEST(StackupLoss, DielectricLossOfAHomogeneousStriplineIsExact) {
    // In one dielectric the dielectric attenuation is pi f sqrt(Er) tan(delta) / c whatever the
    // geometry: the loss with the laminate's tangent less the loss without it.
    constexpr double f = 5e9, er = 3.7, tangent = 0.015;
    // Each core is 0.15 mm thick around an 18 µm trace, all at 5 GHz, so only the cores at indices
    // 1 and 3 carry the tangent.
    Stackup s = Stripline(0.15, er);
    s.layers[2].thickness = 0.018e-3;
    s.lossFrequency = f;
    for (Layer& l : s.layers) l.frequency = f;
    s.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{2, 0.12e-3}}});
    s.rules.push_back({"pair", RuleKind::Differential, 100, {10, true}, {{2, 0.1e-3, 0.2e-3}}});
    Stackup lossless = s;
    s.layers[1].lossTangent = s.layers[3].lossTangent = tangent;
    lossless.layers[1].lossTangent = lossless.layers[3].lossTangent = 0;
    // 8.6859 is 20 / ln 10, converting nepers to decibels, and 0.0254 gives per inch: π × 5e9 ×
    // √3.7 × 0.015 / c ≈ 1.51 Np/m, about 0.334 dB per inch.
    const double exact = 8.685889638065035 * std::numbers::pi * f * std::sqrt(er) * tangent / 299792458.0 * 0.0254;
    for (int rule : {0, 1}) {
        const LayerResult lossy = Evaluate(s, rule, 0), copperOnly = Evaluate(lossless, rule, 0);
        ASSERT_TRUE(lossy.lossDbPerInch && copperOnly.lossDbPerInch) << lossy.lossError << copperOnly.lossError;
        // Subtracting the copper-only loss leaves the dielectric part, which must match the exact
        // value to 1 percent for both the single line and the pair.
        EXPECT_NEAR((*lossy.lossDbPerInch - *copperOnly.lossDbPerInch) / exact, 1, 0.01) << rule;
    }
}

TEST(StackupLoss, RoughCopperLosesMoreAndNoFrequencyMeansNoColumn) {
    Stackup s = Template(4);
    s.rules.push_back({"se", RuleKind::SingleEnded, 50, {10, true}, {{1, 0.2e-3}}});
    // With no loss frequency set, no loss value is produced.
    EXPECT_FALSE(Evaluate(s, 0, 0).lossDbPerInch);
    s.lossFrequency = 10e9;
    const LayerResult smooth = Evaluate(s, 0, 0);
    ASSERT_TRUE(smooth.lossDbPerInch) << smooth.lossError;
    for (Layer& l : s.layers)
        if (l.kind == LayerKind::Copper) l.roughness = 1e-6;
    const LayerResult rough = Evaluate(s, 0, 0);
    ASSERT_TRUE(rough.lossDbPerInch) << rough.lossError;
    EXPECT_GT(*rough.lossDbPerInch, *smooth.lossDbPerInch * 1.05);
    EXPECT_DOUBLE_EQ(rough.zo, smooth.zo);  // the impedance is the static field's
    // With the roughness model off, the rough copper must lose exactly as much as the smooth
    // copper.
    s.roughnessModel = loss::RoughnessModel::None;
    EXPECT_DOUBLE_EQ(*Evaluate(s, 0, 0).lossDbPerInch, *smooth.lossDbPerInch);
}
