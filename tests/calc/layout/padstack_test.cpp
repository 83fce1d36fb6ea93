/*
 * Checks the padstack calculations against hand-worked figures: thru-hole pads and thermal
 * reliefs, spoke widths, drill limits, the hole-type and BGA land tables, the largest pad between
 * conductors, the room between BGA lands and the corner-to-corner drill range. Most results are
 * compared as text through Printed with a fixed format, so an expected value is what would be
 * shown after rounding, not an exact double. Tables are checked for their ordering and for their
 * metric columns being the imperial ones times 0.0254.
 */
#include "calc/layout/padstack.hpp"

#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

#include "calc/layout/test_support.hpp"
#include "support/case_names.hpp"

namespace {

using calc::UnitSystem;
using layout_testing::Printed;

constexpr UnitSystem kImperial = UnitSystem::Imperial;
constexpr UnitSystem kMetric = UnitSystem::Metric;

TEST(PlatedThruHolePad, FormDefaultsInBothUnitSystems) {
    const auto imperial = calc::layout::PlatedThruHolePad(32, 12, 12);
    EXPECT_EQ(Printed("%.1f", imperial.pad), "56.0");
    EXPECT_EQ(Printed("%.1f", imperial.reliefOuterDiameter), "80.0");
    EXPECT_EQ(calc::layout::ThermalSpokeWidth(32, kImperial), 10);

    const auto metric = calc::layout::PlatedThruHolePad(0.8128, 0.3048, 0.3048);
    EXPECT_EQ(Printed("%.3f", metric.pad), "1.422");
    EXPECT_EQ(Printed("%.3f", metric.reliefOuterDiameter), "2.032");
    EXPECT_EQ(calc::layout::ThermalSpokeWidth(0.8128, kMetric), 0.254);
}

// In imperial units the external pad is the bare drill, signal layers add both 12s (125 + 24 =
// 149), and plane layers add a further 12 (161). In metric units both internal layers get the same
// 1.270 mm over the 3.175 mm drill.
TEST(NonPlatedThruHolePad, ImperialAddsTheIsolationOnceMetricAFixedClearance) {
    const auto imperial = calc::layout::NonPlatedThruHolePad(125, 12, 12, kImperial);
    EXPECT_EQ(Printed("%.1f", imperial.externalLayers), "125.0");
    EXPECT_EQ(Printed("%.1f", imperial.internalSignalLayers), "149.0");
    EXPECT_EQ(Printed("%.1f", imperial.internalPlaneLayers), "161.0");

    // The held ring and isolation do not enter the Metric figures.
    const auto metric = calc::layout::NonPlatedThruHolePad(3.175, 0.3048, 0.3048, kMetric);
    EXPECT_EQ(Printed("%.3f", metric.externalLayers), "3.175");
    EXPECT_EQ(Printed("%.3f", metric.internalSignalLayers), "4.445");
    EXPECT_EQ(Printed("%.3f", metric.internalPlaneLayers), "4.445");
}

struct SpokeCase {
    const char* name;
    UnitSystem units;
    double drill;
    double spoke;
};

// The fixture shares its name with the function under test, but the calls inside are qualified
// with calc::layout, so they still reach the function.
class ThermalSpokeWidth : public ::testing::TestWithParam<SpokeCase> {};

TEST_P(ThermalSpokeWidth, BandIncludesItsUpperBound) {
    EXPECT_EQ(calc::layout::ThermalSpokeWidth(GetParam().drill, GetParam().units), GetParam().spoke);
}

// Each pair straddles a band edge. 14 mils stays in the 6-mil band while 14.01 moves to 8, and 124
// gives 20 while 124.5 gives 25. 250 shows that the last band still gives 25. The metric rows
// repeat the edges converted: 0.3556 mm is 14 mils and 3.1496 mm is 124 mils.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ThermalSpokeWidth,
    ::testing::Values(SpokeCase{"Mils14", kImperial, 14, 6}, SpokeCase{"Mils14_01", kImperial, 14.01, 8},
                      SpokeCase{"Mils45", kImperial, 45, 10}, SpokeCase{"Mils124", kImperial, 124, 20},
                      SpokeCase{"Mils124_5", kImperial, 124.5, 25}, SpokeCase{"Mils250", kImperial, 250, 25},
                      SpokeCase{"Mm0_3556", kMetric, 0.3556, 0.1524}, SpokeCase{"Mm0_3557", kMetric, 0.3557, 0.2032},
                      SpokeCase{"Mm3_1496", kMetric, 3.1496, 0.508}, SpokeCase{"Mm3_15", kMetric, 3.15, 0.635}),
    testing_support::NameField{});

// Both the drill bound and the spoke width must strictly rise from row to row. Only finite drill
// bounds are compared after conversion.
TEST(ThermalSpokeWidth, BandsRiseInStepInBothUnitSystems) {
    const auto& bands = calc::layout::kSpokeWidthBands;
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        if (i > 0) {
            EXPECT_GT(bands[i].drillUpToMils, bands[i - 1].drillUpToMils);
            EXPECT_GT(bands[i].spokeMils, bands[i - 1].spokeMils);
        }
        // The metric columns are the imperial ones in millimetres.
        if (std::isfinite(bands[i].drillUpToMils)) {
            EXPECT_DOUBLE_EQ(bands[i].drillUpToMm, bands[i].drillUpToMils * 0.0254);
        }
        EXPECT_DOUBLE_EQ(bands[i].spokeMm, bands[i].spokeMils * 0.0254);
    }
}

// Pins the table at seven rows, so a new row, or one whose drill falls outside the limits in
// either unit system, fails here.
TEST(HoleTypes, MetricDrillIsTheImperialOneInMillimetresAndWithinLimits) {
    ASSERT_EQ(std::size(calc::layout::kHoleTypes), 7u);
    for (const auto& type : calc::layout::kHoleTypes) {
        SCOPED_TRACE(type.name);
        EXPECT_DOUBLE_EQ(type.drillMm, type.drillMils * 0.0254);
        EXPECT_EQ(calc::layout::CheckThruHoleDrill(type.drillMils, kImperial), calc::layout::DrillCheck::InRange);
        EXPECT_EQ(calc::layout::CheckThruHoleDrill(type.drillMm, kMetric), calc::layout::DrillCheck::InRange);
    }
}

struct DrillCase {
    const char* name;
    UnitSystem units;
    double drill;
    calc::layout::DrillCheck check;
};

class ThruHoleDrill : public ::testing::TestWithParam<DrillCase> {};

TEST_P(ThruHoleDrill, LimitsIncludeTheirBounds) {
    EXPECT_EQ(calc::layout::CheckThruHoleDrill(GetParam().drill, GetParam().units), GetParam().check);
}

using calc::layout::DrillCheck;
// Both ends are inclusive: 1 mil and 250 mils are in range, and 0.5 and 300 are not. The metric
// rows are the same limits converted (0.0254 mm and 6.35 mm), each with a step just outside.
INSTANTIATE_TEST_SUITE_P(Limits, ThruHoleDrill,
                         ::testing::Values(DrillCase{"HalfMil", kImperial, 0.5, DrillCheck::BelowMinimum},
                                           DrillCase{"OneMil", kImperial, 1, DrillCheck::InRange},
                                           DrillCase{"Mils250", kImperial, 250, DrillCheck::InRange},
                                           DrillCase{"Mils300", kImperial, 300, DrillCheck::AboveMaximum},
                                           DrillCase{"Mm0_0253", kMetric, 0.0253, DrillCheck::BelowMinimum},
                                           DrillCase{"Mm0_0254", kMetric, 0.0254, DrillCheck::InRange},
                                           DrillCase{"Mm6_35", kMetric, 6.35, DrillCheck::InRange},
                                           DrillCase{"Mm6_36", kMetric, 6.36, DrillCheck::AboveMaximum}),
                         testing_support::NameField{});

// There are thirteen rows starting at a 0.75 mm ball, each for a strictly smaller ball. Each land
// is smaller than its ball, and its variation range brackets the nominal land.
TEST(BgaLands, EachRowIsAConsistentLandForASmallerBall) {
    const auto& lands = calc::layout::kBgaLands;
    ASSERT_EQ(std::size(lands), 13u);
    EXPECT_EQ(lands[0].ballMm, 0.75);
    for (std::size_t i = 0; i < std::size(lands); ++i) {
        SCOPED_TRACE(lands[i].ballMm);
        if (i > 0) {
            EXPECT_LT(lands[i].ballMm, lands[i - 1].ballMm);
        }
        EXPECT_LT(lands[i].nominalLandMm, lands[i].ballMm);
        EXPECT_LE(lands[i].variationSmallestMm, lands[i].nominalLandMm);
        EXPECT_GE(lands[i].variationLargestMm, lands[i].nominalLandMm);
    }
}

// format prints both results; pad and ring are the expected texts.
struct PadCase {
    const char* name;
    double distance, width, spacing, drill, minimumRing;
    const char* format;
    const char* pad;
    const char* ring;
    bool ringTooSmall;
};

class PadForConductor : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadForConductor, ShowsPadRingAndWarning) {
    const PadCase& c = GetParam();
    const auto result = calc::layout::PadForConductor(c.distance, c.width, c.spacing, c.drill, c.minimumRing);
    EXPECT_EQ(Printed(c.format, result.maximumPad), c.pad);
    EXPECT_EQ(Printed(c.format, result.annularRing), c.ring);
    EXPECT_EQ(result.ringTooSmall, c.ringTooSmall);
}

// The expected values fit pad = distance − (width + 2 × spacing) and ring = (pad − drill) / 2: 100
// − 36 = 64, then (64 − 32) / 2 = 16. At 60 the ring goes to −4 and is flagged. At 82 it equals
// the 7-mil minimum and is not flagged, so the minimum is inclusive.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadForConductor,
    ::testing::Values(PadCase{"ImperialDefaults", 100, 12, 12, 32, 7, "%.2f", "64.00", "16.00", false},
                      PadCase{"NoRoom", 60, 12, 12, 32, 7, "%.2f", "24.00", "-4.00", true},
                      PadCase{"RingExactlyTheMinimum", 82, 12, 12, 32, 7, "%.2f", "46.00", "7.00", false},
                      // 0.8128 - (2 * 0.1016 + 0.254) lands a hair below 2 * 0.127 + 0.1016 in binary.
                      PadCase{"MetricRingEqualAfterRounding", 0.8128, 0.254, 0.1016, 0.1016, 0.127, "%.4f", "0.3556",
                              "0.1270", false},
                      PadCase{"MetricRingTenthOfAMicronShort", 0.8126, 0.254, 0.1016, 0.1016, 0.127, "%.4f", "0.3554",
                              "0.1269", true}),
    testing_support::NameField{});

// The figures fit pitch − land − 2 × spacing: 40 − 13 − 8 = 19 mils, and 1.00 − 0.45 − 0.2032 =
// 0.3468 mm. A 20-mil pitch gives −1.
TEST(ConductorBetweenBgaLands, DefaultsInBothUnitSystems) {
    EXPECT_EQ(Printed("%.3f", calc::layout::ConductorBetweenBgaLands(40, 13, 4)), "19.000");
    EXPECT_EQ(Printed("%.4f", calc::layout::ConductorBetweenBgaLands(1.00, 0.45, 0.1016)), "0.3468");
    EXPECT_LT(calc::layout::ConductorBetweenBgaLands(20, 13, 4), 0);  // no room: shown as computed
}

struct CornerCase {
    const char* name;
    UnitSystem units;
    double a, b;
    const char* format;
    const char* diagonal;
    const char* minimumDrill;
    const char* maximumDrill;
};

class CornerToCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerToCorner, DiagonalAndRoundedDrillRange) {
    const CornerCase& c = GetParam();
    const auto result = calc::layout::CornerToCorner(c.a, c.b, c.units);
    EXPECT_EQ(Printed(c.format, result.diagonal), c.diagonal);
    EXPECT_EQ(Printed(c.format, result.minimumDrill), c.minimumDrill);
    EXPECT_EQ(Printed(c.format, result.maximumDrill), c.maximumDrill);
}

// The expected drills fit the diagonal plus 2 and plus 11 mils, rounded: 141.42 gives 143.42 and
// 152.42, shown as 143 and 152.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerToCorner,
    ::testing::Values(CornerCase{"ImperialDefaults", kImperial, 100, 100, "%0.2f", "141.42", "143.00", "152.00"},
                      CornerCase{"MetricDefaults", kMetric, 2.54, 2.54, "%0.3f", "3.592", "3.643", "3.872"},
                      // c = 2.5: 4.5 and 13.5 are ties and go to the even neighbour.
                      CornerCase{"TiesToEven", kImperial, 1.5, 2, "%0.2f", "2.50", "4.00", "14.00"}),
    testing_support::NameField{});

// Squaring either side would overflow a double, so this passes only if the diagonal is found
// without forming a² + b². At 5e200 the added allowance is lost, leaving the maximum drill equal
// to the diagonal.
TEST(CornerToCorner, LargeSidesDoNotOverflow) {
    const auto result = calc::layout::CornerToCorner(3e200, 4e200, kImperial);
    EXPECT_DOUBLE_EQ(result.diagonal, 5e200);
    EXPECT_DOUBLE_EQ(result.maximumDrill, 5e200);
}

}  // namespace
