// The structures as the conductor impedance and differential pair pages solve them (and the
// designer with them): lengths as typed in either unit system, the formula restrictions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "calc/impedance/differential_pairs.hpp"
#include "calc/impedance/single_ended_structures.hpp"
#include "support/case_names.hpp"

namespace {

using namespace calc;
using testing_support::PrintTo;

// A mil expressed in mm; multiplying a mils geometry by it gives the same geometry in mm.
constexpr double kMm = 0.0254;  // one mil

// Zo and the delay per inch of one geometry given in mils (metric = false) or the same geometry
// in mm (metric = true, every length times kMm).
struct Line {
    double zo;
    // The second slot also carries unit-free ratios for the coplanar and pair cases, which must
    // likewise not change with the unit system.
    double tpdPerInch;
};
using Solver = std::function<Line(double unit, bool metric)>;

// A metric tpd is scaled by 2.54 so that it compares with the per-inch figure from the mils run.
Line PerInch(double zo, const LineConstants& line, bool metric) { return {zo, metric ? line.tpd * 2.54 : line.tpd}; }

Line Pair(DiffPairStructure structure, double unit, bool metric) {
    // All five lengths scale with unit, so the metric call is the mils geometry restated in mm;
    // 4.2 stays unscaled.
    const PairLengths lengths = {8 * unit, 6 * unit, 12 * unit, 9 * unit, 0.7 * unit};
    const PairSolution pair = SolvePair(structure, lengths, 4.2, metric);
    // Returns zdiff with widthRatio in the tpdPerInch slot, so the ratio must also survive the
    // change of unit.
    return {pair.impedance.zdiff, pair.widthRatio};
}

struct UnitCase {
    const char* name;
    Solver solve;
    // Both Zo and the second slot must agree within tolerance times the mils value.
    double tolerance;  // relative
};

class EitherUnitSystem : public ::testing::TestWithParam<UnitCase> {};

// Each formula is fitted in one unit; typing the same geometry in mm must not change the line.
TEST_P(EitherUnitSystem, GivesTheSameLine) {
    const UnitCase& c = GetParam();
    const Line mils = c.solve(1, false);
    const Line mm = c.solve(kMm, true);
    ASSERT_TRUE(std::isfinite(mils.zo) && mils.zo > 0);
    EXPECT_NEAR(mm.zo, mils.zo, c.tolerance * mils.zo);
    EXPECT_NEAR(mm.tpdPerInch, mils.tpdPerInch, c.tolerance * mils.tpdPerInch);
}

INSTANTIATE_TEST_SUITE_P(
    Structures, EitherUnitSystem,
    ::testing::Values(UnitCase{"Microstrip",
                               [](double u, bool m) {
                                   // Only the arguments multiplied by u are lengths; 4.2 and 1000
                                   // stay the same in both runs.
                                   const MicrostripSolution s = SolveMicrostrip(6 * u, 8 * u, 2.1 * u, 4.2, 1000, m);
                                   return PerInch(s.zo, s.perLength, m);
                               },
                               1e-9},
                      UnitCase{"EmbeddedMicrostrip",
                               [](double u, bool m) {
                                   const EmbeddedMicrostripSolution s =
                                       SolveEmbeddedMicrostrip(6 * u, 12 * u, 8 * u, 0.7 * u, 4.2, m);
                                   return PerInch(s.zo, s.perLength, m);
                               },
                               1e-9},
                      UnitCase{"Stripline",
                               [](double u, bool m) {
                                   const StriplineSolution s = SolveStripline(6 * u, 10 * u, 0.7 * u, 4.2, m);
                                   return PerInch(s.zo, s.perLength, m);
                               },
                               1e-9},
                      UnitCase{"OffsetStripline",
                               [](double u, bool m) {
                                   const OffsetStriplineSolution s =
                                       SolveOffsetStripline(6 * u, 10 * u, 7 * u, 0.7 * u, 4.2, m);
                                   return PerInch(s.zo, s.perLength, m);
                               },
                               1e-9},
                      UnitCase{"DualStripline",
                               [](double u, bool m) {
                                   const DualStriplineSolution s =
                                       SolveDualStripline(6 * u, 10 * u, 8 * u, 0.7 * u, 4.2, m);
                                   return PerInch(s.zo, s.perLength, m);
                               },
                               1e-9},
                      UnitCase{"CoplanarWaveguide",
                               [](double u, bool) {
                                   // This solver takes no unit flag, so the lambda ignores it and
                                   // compares the width-over-height ratio, which must be
                                   // scale-free.
                                   const CoplanarWaveguideSolution s =
                                       SolveCoplanarWaveguide(6 * u, 10 * u, 5 * u, 4.2);
                                   return Line{s.zo, s.widthOverHeight};
                               },
                               1e-9},
                      UnitCase{"EdgeCoupledExternal",
                               [](double u, bool m) { return Pair(DiffPairStructure::EdgeCpldExt, u, m); }, 1e-9},
                      // The metric form of the symmetric pair writes 1.9 for 4 / (0.67 pi).
                      UnitCase{"EdgeCoupledSymmetric",
                               [](double u, bool m) { return Pair(DiffPairStructure::EdgeCpldIntSym, u, m); }, 1e-3},
                      UnitCase{"EdgeCoupledOffCentre",
                               [](double u, bool m) { return Pair(DiffPairStructure::EdgeCpldIntAsym, u, m); }, 1e-9},
                      UnitCase{"EdgeCoupledEmbedded",
                               [](double u, bool m) { return Pair(DiffPairStructure::EdgeCpldEmbed, u, m); }, 1e-9},
                      UnitCase{"BroadsideShielded",
                               [](double u, bool m) {
                                   // The fourth length is 0 in both units, and spacingRatio rides
                                   // in the second slot.
                                   const PairLengths lengths = {8 * u, 3 * u, 20 * u, 0, 0.7 * u};
                                   const PairSolution pair =
                                       SolvePair(DiffPairStructure::BroadCpldShld, lengths, 4.2, m);
                                   return Line{pair.impedance.zdiff, pair.spacingRatio};
                               },
                               1e-9},
                      UnitCase{"BroadsideUnshielded",
                               [](double u, bool m) { return Pair(DiffPairStructure::BroadCpldNShld, u, m); }, 1e-9}),
    testing_support::NameField{});

struct RangeCase {
    const char* name;
    RangeCheck check;
    bool inside;
};

class FormulaRestriction : public ::testing::TestWithParam<RangeCase> {};

// Each case states whether a value exactly on a bound, or just past it, counts as inside.
TEST_P(FormulaRestriction, IncludesBothEnds) { EXPECT_EQ(GetParam().check.inside(), GetParam().inside); }

// Any comparison with NaN is false, so a missing impedance must read as outside.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The cases show both bounds are inclusive: 5 and 15 mils pass while 4.99 and 15.01 fail, and 40
// and 90 ohms pass while 39.99 and 90.01 fail. Passing 15 with the metric flag fails, so the flag
// selects the mm range rather than converting the value.
INSTANTIATE_TEST_SUITE_P(Ranges, FormulaRestriction,
                         ::testing::Values(RangeCase{"FiveMils", LengthRangeCheck(5, false), true},
                                           RangeCase{"BelowFiveMils", LengthRangeCheck(4.99, false), false},
                                           RangeCase{"FifteenMils", LengthRangeCheck(15, false), true},
                                           RangeCase{"AboveFifteenMils", LengthRangeCheck(15.01, false), false},
                                           // The metric ends are a little wider than 5 and 15 mils.
                                           RangeCase{"LowestMm", LengthRangeCheck(0.1269, true), true},
                                           RangeCase{"BelowLowestMm", LengthRangeCheck(0.1268, true), false},
                                           RangeCase{"HighestMm", LengthRangeCheck(0.3811, true), true},
                                           RangeCase{"AboveHighestMm", LengthRangeCheck(0.3812, true), false},
                                           RangeCase{"FifteenMilsInMm", LengthRangeCheck(15, true), false},
                                           RangeCase{"FortyOhms", ImpedanceRangeCheck(40), true},
                                           RangeCase{"BelowFortyOhms", ImpedanceRangeCheck(39.99), false},
                                           RangeCase{"NinetyOhms", ImpedanceRangeCheck(90), true},
                                           RangeCase{"AboveNinetyOhms", ImpedanceRangeCheck(90.01), false},
                                           RangeCase{"NoImpedance", ImpedanceRangeCheck(kNaN), false}),
                         testing_support::NameField{});

// With the other arguments fixed, 1 and 20 fall outside while 1.01 and 19.9 fall inside, so both
// ends of the ratio are strict.
TEST(CoplanarWaveguideRestriction, ExcludesBothEndsOfTheRatio) {
    EXPECT_FALSE(SolveCoplanarWaveguide(1, 10, 5, 4.2).ratioInside);
    EXPECT_TRUE(SolveCoplanarWaveguide(1.01, 10, 5, 4.2).ratioInside);
    EXPECT_TRUE(SolveCoplanarWaveguide(19.9, 10, 5, 4.2).ratioInside);
    EXPECT_FALSE(SolveCoplanarWaveguide(20, 10, 5, 4.2).ratioInside);
}

// The rows show the typed width and height back in the typed unit, whatever unit the formula
// worked in; H2 + T must stay below H1.
TEST(EmbeddedMicrostripRestrictions, ShowTypedLengthsAndCheckTheBurial) {
    // In mils, 9 + 2 = 11 stays below 12, so the line counts as buried. In mm, 0.38 + 0.05 = 0.43
    // exceeds 0.4, so it does not, and that height also reads as out of range.
    const EmbeddedMicrostripSolution mils = SolveEmbeddedMicrostrip(8, 12, 9, 2, 4.2, false);
    EXPECT_NEAR(mils.width.value, 8, 1e-12);
    EXPECT_NEAR(mils.height.value, 12, 1e-12);
    EXPECT_TRUE(mils.buried);
    const EmbeddedMicrostripSolution mm = SolveEmbeddedMicrostrip(0.2, 0.4, 0.38, 0.05, 4.2, true);
    EXPECT_NEAR(mm.width.value, 0.2, 1e-12);
    EXPECT_FALSE(mm.height.inside());
    EXPECT_FALSE(mm.buried);
}

TEST(CentredConductor, IsFlaggedOnTheOffsetStriplineAndTheOffCentrePair) {
    // The offset stripline counts as centred when its second and third lengths match (10 and 10),
    // but not at 10 and 9.
    EXPECT_TRUE(SolveOffsetStripline(6, 10, 10, 0.7, 4.2, false).centred);
    EXPECT_FALSE(SolveOffsetStripline(6, 10, 9, 0.7, 4.2, false).centred);
    // The off-centre pair is flagged with equal third and fourth lengths. The embedded pair is not
    // flagged even when they are equal.
    EXPECT_TRUE(SolvePair(DiffPairStructure::EdgeCpldIntAsym, {8, 6, 0.3, 0.3, 0.018}, 4.2, true).centred);
    EXPECT_FALSE(SolvePair(DiffPairStructure::EdgeCpldEmbed, {8, 6, 10, 10, 0.7}, 4.2, false).centred);
}

TEST(PairThickness, OnlyTheExternalPairCarriesPlating) {
    // The external pair adds the second thickness, 0.7 + 1.4 = 2.1, while every internal structure
    // returns the base 0.7 unchanged.
    EXPECT_EQ(PairThickness(DiffPairStructure::EdgeCpldExt, 0.7, 1.4), 0.7 + 1.4);
    for (DiffPairStructure internal :
         {DiffPairStructure::EdgeCpldIntSym, DiffPairStructure::EdgeCpldIntAsym, DiffPairStructure::EdgeCpldEmbed,
          DiffPairStructure::BroadCpldShld, DiffPairStructure::BroadCpldNShld})
        EXPECT_EQ(PairThickness(internal, 0.7, 1.4), 0.7);
}

}  // namespace
