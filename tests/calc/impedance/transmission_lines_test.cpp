/*
 * Checks the impedance formulas against published figures and against a second, independent
 * transcription of the same formulas. Microstrip inputs are given in mils and converted with
 * kMilToMm, and the results then pass through the delay functions and PerLength to get delay,
 * capacitance and inductance per length. The offset stripline cases are parameterised. They check
 * which of the narrow and wide models is chosen, and that swapping the two heights leaves Zo
 * unchanged. Degenerate geometries fix where results stay finite and where they become NaN, and a
 * seeded random sweep compares the line types with the reference versions to a relative 1e-9.
 */
#include "calc/impedance/transmission_lines.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/impedance/reference_lines.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"

namespace {

using namespace calc;
using testing_support::PrintTo;

constexpr double kMilToMm = 0.001 * 25.4;

// Results are compared as fixed-decimal text, so a figure has to match only to the decimals it is
// published with, not to full double precision.
std::string F4(double v) { return form::Format("%.4f", v); }
std::string F3(double v) { return form::Format("%.3f", v); }

// The published figures for the default inputs (Er 4.6, 0.5 oz base, 1 oz plating).
TEST(TransmissionLines, SurfaceMicrostripMatchesPublishedFigures) {
    // The arguments are width 5 mil, height 10 mil, thickness 2.1 mil and Er 4.6, and the last
    // argument is the frequency; at 0 the dispersive values must equal the static ones.
    const MicrostripResult at500 = Microstrip(5 * kMilToMm, 10 * kMilToMm, 2.1 * kMilToMm, 4.6, 0.5);
    EXPECT_EQ(F4(at500.erEffective), "2.9022");
    EXPECT_EQ(F4(at500.zo), "83.6097");
    EXPECT_EQ(F4(at500.zoStatic), "83.6041");
    EXPECT_EQ(F4(at500.erEffectiveStatic), "2.9020");
    // The delay comes from the dispersive Er effective, so tpd, Co and Lo follow the
    // frequency-dependent values, and false selects the per-inch rather than the metric units.
    const LineConstants line = PerLength(at500.zo, MicrostripDelayPsPerInch(at500.erEffective), false);
    EXPECT_EQ(F4(line.tpd), "144.3708");
    EXPECT_EQ(F4(line.co), "1.7267");
    EXPECT_EQ(F4(line.lo), "12.0708");

    // No dispersion at 0 Hz: the static values.
    const MicrostripResult dc = Microstrip(5 * kMilToMm, 10 * kMilToMm, 2.1 * kMilToMm, 4.6, 0);
    // With no frequency the dispersion terms must vanish exactly, so both pairs compare equal to
    // the last bit and not just to four decimals.
    EXPECT_DOUBLE_EQ(dc.erEffective, dc.erEffectiveStatic);
    EXPECT_DOUBLE_EQ(dc.zo, dc.zoStatic);
    EXPECT_EQ(F4(dc.zo), "83.6041");
}

// One published offset stripline case: the width and two heights, the model OffsetStripline should
// pick, and Zo as three-decimal text; the name labels the instance.
struct OffsetCase {
    const char* name;
    double w, h1, h2;
    OffsetStriplineModel model;
    const char* zo;
};

class OffsetStriplineFigures : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetStriplineFigures, SelectsTheModelAndMatches) {
    const OffsetCase& c = GetParam();
    // Thickness 0.7 and Er 4.6 stay fixed, so across the cases only the width and the heights
    // vary.
    const OffsetStriplineResult r = OffsetStripline(c.w, c.h1, c.h2, 0.7, 4.6);
    EXPECT_EQ(r.model, c.model);
    EXPECT_EQ(F3(r.zo), c.zo);
    // Symmetric in the two heights.
    EXPECT_DOUBLE_EQ(OffsetStripline(c.w, c.h2, c.h1, 0.7, 4.6).zo, r.zo);
}

// With heights 10 and 8, LastNarrow at width 6.29 and FirstWide at 6.3 sit on either side of the
// switch between models, and Zo jumps from 51.182 to 55.511 across it.
INSTANTIATE_TEST_SUITE_P(
    Published, OffsetStriplineFigures,
    ::testing::Values(OffsetCase{"NarrowOffCentre", 5, 10, 8, OffsetStriplineModel::Narrow, "56.467"},
                      OffsetCase{"NarrowCentred", 5, 10, 10, OffsetStriplineModel::Narrow, "59.691"},
                      OffsetCase{"LastNarrow", 6.29, 10, 8, OffsetStriplineModel::Narrow,
                                 "51.182"},  // the models do not join
                      OffsetCase{"FirstWide", 6.3, 10, 8, OffsetStriplineModel::Wide, "55.511"},
                      OffsetCase{"Wide", 10, 10, 8, OffsetStriplineModel::Wide, "43.871"},
                      OffsetCase{"AsymmetricPair", 10, 15, 5, OffsetStriplineModel::Wide, "36.650"}),  // the pair's Zo
    testing_support::NameField{});

TEST(TransmissionLines, ClosedFormulasMatchPublishedFigures) {
    // The per-length constants use the stripline delay, which takes Er alone, so every stripline
    // with Er 4.6 shares one tpd.
    EXPECT_EQ(F3(Stripline(5, 10, 0.7, 4.6)), "59.431");
    const LineConstants stripline = PerLength(Stripline(5, 10, 0.7, 4.6), StriplineDelayPsPerInch(4.6), false);
    EXPECT_EQ(F4(stripline.tpd), "181.7685");
    EXPECT_EQ(F4(stripline.co), "3.0585");
    EXPECT_EQ(F4(stripline.lo), "10.8027");

    // The dual stripline shares the single stripline's delay, so only its Zo, and with it Co and
    // Lo, differ from the figures above.
    const double dual = DualStripline(5, 10, 8, 0.7, 4.6);
    EXPECT_EQ(F3(dual), "68.648");
    const LineConstants dualLine = PerLength(dual, StriplineDelayPsPerInch(4.6), false);
    EXPECT_EQ(F4(dualLine.co), "2.6478");
    EXPECT_EQ(F4(dualLine.lo), "12.4780");

    // The coplanar waveguide takes width, height and gap, with no conductor thickness.
    EXPECT_EQ(F4(GroundedCoplanarWaveguide(5, 10, 8, 4.6).zo), "86.6408");

    // The metric delay is per centimetre.
    EXPECT_DOUBLE_EQ(PerLength(50, 254, true).tpd, 100);
}

TEST(TransmissionLines, EllipticIntegralUsesSevenMeanSteps) {
    // The tolerance of 1e-12 around 3.14159 / 2 holds only if EllipticK's pi is that same
    // truncated value, since the true pi/2 differs by about 1.3e-6.
    EXPECT_NEAR(EllipticK(0), 3.14159 / 2, 1e-12);
    EXPECT_NEAR(EllipticK(0.5), 1.685750, 1e-5);
    // A modulus of 1 has an infinite integral; seven steps keep it finite: pi/2 * 2^7.
    EXPECT_NEAR(EllipticK(1), 3.14159 / 2 * 128, 1e-9);
}

// Limits the formulas leave open: finite where the limit exists, NaN where nothing is defined.
TEST(TransmissionLines, DegenerateGeometries) {
    // A microstrip of no copper takes the thin-strip limit.
    const MicrostripResult bare = Microstrip(0.127, 0.254, 0, 4.6, 0.5);
    // A thickness of 1e-12 approaches zero thickness from above, and the result at exactly 0 must
    // agree with it within 1e-6.
    const MicrostripResult thin = Microstrip(0.127, 0.254, 1e-12, 4.6, 0.5);
    EXPECT_NEAR(bare.zo, thin.zo, 1e-6);
    // Zero or negative width, zero height, negative thickness and a negative frequency each give
    // NaN for both Zo and Er effective, rather than a misleading number.
    for (const MicrostripResult& r : {Microstrip(0, 0.254, 0.05, 4.6, 0.5), Microstrip(0.127, 0, 0.05, 4.6, 0.5),
                                      Microstrip(-1, 0.254, 0.05, 4.6, 0.5), Microstrip(0.127, 0.254, -0.05, 4.6, 0.5),
                                      Microstrip(0.127, 0.254, 0.05, 4.6, -1)}) {
        EXPECT_TRUE(std::isnan(r.zo));
        EXPECT_TRUE(std::isnan(r.erEffective));
    }
    // Er = 1 leaves the dispersive Zo undefined (0 / 0).
    EXPECT_FALSE(std::isfinite(Microstrip(0.127, 0.254, 0.05, 1, 0.5).zo));

    // Wide stripline with a square conductor (x = 1) or none (x = 0): x ln x -> 0.
    EXPECT_TRUE(std::isfinite(OffsetStriplineWide(10, 10, 8, 10, 4.6)));
    // The fourth argument is the thickness: 10 against width 10 is the square case and 0 the empty
    // one, and the result at 0 must match thickness 1e-12.
    EXPECT_NEAR(OffsetStriplineWide(10, 10, 8, 0, 4.6), OffsetStriplineWide(10, 10, 8, 1e-12, 4.6), 1e-6);
    // Narrow model whose logarithm argument falls below 1: not a number.
    EXPECT_TRUE(std::isnan(OffsetStriplineNarrow(3, 0.1, 10, 3, 4.6)));

    // A zero gap gives NaN.
    EXPECT_TRUE(std::isnan(GroundedCoplanarWaveguide(5, 10, 0, 4.6).zo));
    // A width of 1e6 against a height and gap of 1 pushes the modulus to exactly 1 in double
    // precision, and Zo must still come out finite.
    EXPECT_TRUE(std::isfinite(GroundedCoplanarWaveguide(1e6, 1, 1, 4.6).zo));  // k1 rounds to 1
}

// Random geometries against the plain transcription of the formulas.
TEST(TransmissionLines, RandomGeometriesAgreeWithIndependentCalculation) {
    // The fixed seed draws the same 400 geometries on every run, so a failure can be reproduced.
    std::mt19937 rng(20240607);
    std::uniform_real_distribution<double> width(1, 40), height(2, 60), thickness(0.1, 5), er(1.05, 12),
        frequency(0, 20000), gap(0.5, 30);
    // The tolerance is relative at 1e-9 and becomes absolute when the reference value is below 1
    // in magnitude; for example, b = 50 allows a difference of 5e-8.
    auto close = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(1, std::fabs(b)); };
    for (int i = 0; i < 400; ++i) {
        const double w = width(rng), h = height(rng), h2 = height(rng), t = thickness(rng), e = er(rng);
        const double f = frequency(rng), g = gap(rng);

        const reference::Microstrip ref = reference::SurfaceMicrostripMils(w, h, t, e, f);
        // The reference takes mils and the frequency as drawn, while the function under test takes
        // millimetres and the frequency times 0.001, so both describe the same line.
        const MicrostripResult ms = Microstrip(w * kMilToMm, h * kMilToMm, t * kMilToMm, e, f * 0.001);
        EXPECT_TRUE(close(ms.zo, ref.zo) && close(ms.erEffective, ref.erEff))
            << w << " " << h << " " << t << " " << e << " " << f;

        const EmbeddedMicrostripResult emb = EmbeddedMicrostrip(w, h, h2, t, e);
        EXPECT_TRUE(close(emb.zo, reference::EmbeddedZo(w, h, h2, t, e)));
        EXPECT_TRUE(close(Stripline(w, h, t, e), reference::StriplineZo(w, h, t, e)));
        bool narrow = false;
        // The reference reports the model it used through narrow, and the tested function must
        // pick the same one; where the reference Zo is not finite, the tested Zo must not be
        // finite either.
        const double asym = reference::AsymZo(w, h, h2, t, e, &narrow);
        const OffsetStriplineResult off = OffsetStripline(w, h, h2, t, e);
        EXPECT_EQ(off.model == OffsetStriplineModel::Narrow, narrow);
        if (std::isfinite(asym)) EXPECT_TRUE(close(off.zo, asym)) << w << " " << h << " " << h2 << " " << t;
        else EXPECT_FALSE(std::isfinite(off.zo));
        // The gap draw g serves both as the dual stripline's spacing argument and as the coplanar
        // gap.
        EXPECT_TRUE(close(DualStripline(w, h, g, t, e), reference::DualZo(w, h, g, t, e)));
        EXPECT_TRUE(close(GroundedCoplanarWaveguide(w, h, g, e).zo, reference::CoplanarZo(w, h, g, e)));
    }
}

}  // namespace
