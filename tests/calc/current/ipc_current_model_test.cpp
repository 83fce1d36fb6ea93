#include "calc/current/ipc_current_model.hpp"
#include "support/case_names.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

using calc::UnitSystem;

TEST(IpcCurrentCapacity, FollowsTheIpc2221Relation) {
    // 0.024 x 10^0.44 x 100^0.725
    EXPECT_NEAR(calc::IpcCurrentCapacity(100, 10, 0.024), 1.8630, 5e-5);
    EXPECT_DOUBLE_EQ(calc::IpcCurrentCapacity(100, 10, 0.048), 2 * calc::IpcCurrentCapacity(100, 10, 0.024));
}

TEST(IpcAreaForCurrent, InvertsTheCurrentRelation) {
    for (double area : {0.5, 20.16, 100.0, 777.0, 12000.0})
        for (double rise : {1.0, 20.0, 63.5, 200.0})
            for (double k : {calc::kIpcInternalK, calc::kIpcExternalK}) {
                const double current = calc::IpcCurrentCapacity(area, rise, k);
                EXPECT_NEAR(calc::IpcAreaForCurrent(current, rise, k), area, area * 1e-12);
            }
}

TEST(IpcCoefficient, OnlyExternalIpc2221AUsesTheLargerOne) {
    using calc::IpcVersion;
    EXPECT_EQ(calc::IpcCoefficient(IpcVersion::Ipc2221A, true), 0.048);
    EXPECT_EQ(calc::IpcCoefficient(IpcVersion::Ipc2221A, false), 0.024);
    EXPECT_EQ(calc::IpcCoefficient(IpcVersion::Ipc2152WithoutModifiers, true), 0.024);
    EXPECT_EQ(calc::IpcCoefficient(IpcVersion::Ipc2152WithModifiers, true), 0.024);
}

struct ModifierCase {
    const char* name;
    double rise;
    double area;
    UnitSystem units;
    double factor;
};

class Ipc2152ModifierTest : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(Ipc2152ModifierTest, PicksTheCellOfTheBands) {
    const ModifierCase& c = GetParam();
    EXPECT_EQ(calc::Ipc2152Modifier(c.rise, c.area, c.units), c.factor) << c.rise << " / " << c.area;
}

INSTANTIATE_TEST_SUITE_P(Bands, Ipc2152ModifierTest,
                         ::testing::Values(
                             // rise bands: 20 in the first row, 60 in the third, 100 in the fourth
                             ModifierCase{"Rise20", 20, 34.55749, UnitSystem::Imperial, 1.85},
                             ModifierCase{"RiseJustAbove20", 20.01, 34.55749, UnitSystem::Imperial, 1.89},
                             ModifierCase{"RiseJustBelow60", 59.99, 34.55749, UnitSystem::Imperial, 1.89},
                             ModifierCase{"Rise60", 60, 45, UnitSystem::Imperial, 1.85},
                             ModifierCase{"RiseJustBelow100", 99.99, 45, UnitSystem::Imperial, 1.85},
                             ModifierCase{"Rise100", 100, 45, UnitSystem::Imperial, 2.07},
                             ModifierCase{"RiseHalfDegree", 0.5, 45, UnitSystem::Imperial, 1.8},
                             // area columns: closed below, open above
                             ModifierCase{"Area700", 10, 700, UnitSystem::Imperial, 1.08},
                             ModifierCase{"AreaJustBelow700", 10, 699.999, UnitSystem::Imperial, 1.11},
                             ModifierCase{"AreaHuge", 10, 1e9, UnitSystem::Imperial, 1.08},
                             ModifierCase{"Area500", 10, 500, UnitSystem::Imperial, 1.2},
                             ModifierCase{"Area499", 10, 499, UnitSystem::Imperial, 1.17},
                             ModifierCase{"Area10", 10, 10, UnitSystem::Imperial, 2.28},
                             ModifierCase{"AreaJustBelow10", 10, 9.99, UnitSystem::Imperial, 2.28},
                             ModifierCase{"AreaZero", 10, 0, UnitSystem::Imperial, 2.28},
                             ModifierCase{"SmallAreaSecondRow", 40, 5, UnitSystem::Imperial, 2.25},
                             ModifierCase{"SmallAreaThirdRow", 80, 5, UnitSystem::Imperial, 2.23},
                             ModifierCase{"SmallAreaFourthRow", 150, 5, UnitSystem::Imperial, 2.25},
                             ModifierCase{"Area35FourthRow", 150, 35, UnitSystem::Imperial, 1.97},
                             // the one cell where the Metric table differs
                             ModifierCase{"MetricCellInImperial", 80, 35, UnitSystem::Imperial, 1.85},
                             ModifierCase{"MetricCellFrom35SquareMils", 80, 35 / 1550.0, UnitSystem::Metric, 1.95},
                             ModifierCase{"MetricCellLowerBound", 80, 0.0194, UnitSystem::Metric, 1.95},
                             ModifierCase{"MetricCellJustBelow", 80, 0.01939, UnitSystem::Metric, 2.08},
                             ModifierCase{"MetricFirstColumn", 20, 0.4516, UnitSystem::Metric, 1.08},
                             ModifierCase{"MetricJustBelowFirstColumn", 20, 0.4515, UnitSystem::Metric, 1.11},
                             ModifierCase{"MetricBelowLastColumn", 20, 0.0064, UnitSystem::Metric, 2.28}),
                         testing_support::NameField{});

// The two unit systems must agree for the same copper everywhere but in the one Metric cell:
// a slip in a bound or a cell of either table shows up here.
TEST(Ipc2152Modifier, MetricTableMatchesImperialExceptOneCell) {
    const double rises[] = {10, 40, 80, 150};
    std::vector<double> areas;
    for (double bound : calc::kIpc2152AreaBoundsSqMils) areas.push_back(bound * 1.05);
    areas.push_back(5);
    for (int row = 0; row < 4; ++row)
        for (size_t column = 0; column < areas.size(); ++column) {
            const double area = areas[column];
            const double imperial = calc::Ipc2152Modifier(rises[row], area, UnitSystem::Imperial);
            const double metric = calc::Ipc2152Modifier(rises[row], area / 1550, UnitSystem::Metric);
            EXPECT_EQ(imperial, calc::kIpc2152FactorsImperial[static_cast<size_t>(row)][column]);
            if (row == 2 && area > 30 && area < 40) {
                EXPECT_EQ(imperial, 1.85);
                EXPECT_EQ(metric, 1.95);
            } else {
                EXPECT_EQ(metric, imperial) << "row " << row << ", area " << area;
            }
        }
}

struct ThicknessCase {
    const char* name;
    double thickness;
    UnitSystem units;
    double factor;
};

class BoardThicknessModifierTest : public ::testing::TestWithParam<ThicknessCase> {};

TEST_P(BoardThicknessModifierTest, PicksTheBand) {
    const ThicknessCase& c = GetParam();
    EXPECT_EQ(calc::BoardThicknessModifier(c.thickness, c.units), c.factor) << c.thickness;
}

INSTANTIATE_TEST_SUITE_P(Bands, BoardThicknessModifierTest,
                         ::testing::Values(ThicknessCase{"Imperial62", 62, UnitSystem::Imperial, 0.95},
                                           ThicknessCase{"Metric1_575", 1.575, UnitSystem::Metric, 0.95},
                                           ThicknessCase{"Imperial70", 70, UnitSystem::Imperial, 1.0},
                                           ThicknessCase{"ImperialJustBelow70", 69.99, UnitSystem::Imperial, 0.95},
                                           ThicknessCase{"Imperial100", 100, UnitSystem::Imperial, 1.3},
                                           ThicknessCase{"ImperialJustBelow100", 99.99, UnitSystem::Imperial, 1.2},
                                           ThicknessCase{"Imperial1000", 1000, UnitSystem::Imperial, 1.3},
                                           ThicknessCase{"Imperial10", 10, UnitSystem::Imperial, 0.48},
                                           ThicknessCase{"ImperialJustBelow10", 9.99, UnitSystem::Imperial, 0.4},
                                           ThicknessCase{"Imperial1", 1, UnitSystem::Imperial, 0.4},
                                           ThicknessCase{"ImperialNegative", -3, UnitSystem::Imperial, 0.4},
                                           ThicknessCase{"Metric2_54", 2.54, UnitSystem::Metric, 1.3},
                                           ThicknessCase{"MetricJustBelow2_54", 2.539, UnitSystem::Metric, 1.2},
                                           ThicknessCase{"Metric1_778", 1.778, UnitSystem::Metric, 1.0},
                                           ThicknessCase{"Metric0_254", 0.254, UnitSystem::Metric, 0.48},
                                           ThicknessCase{"MetricJustBelow0_254", 0.2539, UnitSystem::Metric, 0.4},
                                           ThicknessCase{"Metric0_127", 0.127, UnitSystem::Metric, 0.4}),
                         testing_support::NameField{});

TEST(PlaneModifier, PicksTheBandAndPlaneColumn) {
    using calc::PlaneCopper;
    EXPECT_EQ(calc::PlaneModifier(10, PlaneCopper::TwoOunce, UnitSystem::Imperial), 1.59);
    EXPECT_EQ(calc::PlaneModifier(100, PlaneCopper::TwoOunce, UnitSystem::Imperial), 1.24);
    EXPECT_EQ(calc::PlaneModifier(95, PlaneCopper::TwoOunce, UnitSystem::Imperial), 1.34);
    EXPECT_EQ(calc::PlaneModifier(95, PlaneCopper::HalfOrOneOunce, UnitSystem::Imperial), 1.3);
    EXPECT_EQ(calc::PlaneModifier(9.99, PlaneCopper::HalfOrOneOunce, UnitSystem::Imperial), 1.59);
    EXPECT_EQ(calc::PlaneModifier(9.99, PlaneCopper::TwoOunce, UnitSystem::Imperial), 1.63);
    EXPECT_EQ(calc::PlaneModifier(0.254, PlaneCopper::TwoOunce, UnitSystem::Metric), 1.59);
    EXPECT_EQ(calc::PlaneModifier(2.54, PlaneCopper::HalfOrOneOunce, UnitSystem::Metric), 1.2);
    EXPECT_EQ(calc::PlaneModifier(1.0, PlaneCopper::HalfOrOneOunce, UnitSystem::Metric), 1.48);
}

TEST(IpcFactorTables, MetricBoundsAreTheImperialOnesInMillimetres) {
    for (const auto& band : calc::kBoardThicknessBands) EXPECT_NEAR(band.fromMm, band.fromMils * 0.0254, 1e-12);
    for (const auto& band : calc::kPlaneBands) EXPECT_NEAR(band.fromMm, band.fromMils * 0.0254, 1e-12);
}

}  // namespace
