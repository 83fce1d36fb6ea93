// The conductor calculator's numbers, which the conductor page and the design engine share: the
// board's IPC-2152 factors apply only to the model that has them, and the skin depth means the
// same in both unit systems.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/current/conductor_capacity.hpp"
#include "support/case_names.hpp"

namespace {

using calc::IpcVersion;
using testing_support::PrintTo;

struct ModelCase {
    const char* name;
    IpcVersion version;
    double boardRatio;  // the current on the second board over the first
};

class BoardFactors : public ::testing::TestWithParam<ModelCase> {};

// 10 mils of 2.8-mil copper on a 70-mil board (factor 1.0) without a plane, then the same
// conductor on a 120-mil board (1.3) 100 mils above a 2 oz plane (1.24) in a 0.98 material.
TEST_P(BoardFactors, ApplyOnlyToIpc2152WithModifiers) {
    calc::ConductorCase conductor;
    conductor.version = GetParam().version;
    conductor.externalLayer = true;
    conductor.riseC = 20;
    conductor.thickness = 2.8;
    conductor.board.thickness = 70;
    const double bare = calc::ConductorCurrentForWidth(10, conductor).current;

    conductor.board = {120, true, 100, calc::PlaneCopper::TwoOunce, 0.98};
    const calc::ConductorCurrent onBoard = calc::ConductorCurrentForWidth(10, conductor);
    EXPECT_NEAR(onBoard.current / bare, GetParam().boardRatio, 1e-12);
    EXPECT_DOUBLE_EQ(onBoard.area, (10 - 2.8) * 2.8);
}

INSTANTIATE_TEST_SUITE_P(Models, BoardFactors,
                         ::testing::Values(ModelCase{"Ipc2152WithModifiers", IpcVersion::Ipc2152WithModifiers,
                                                     1.3 * 1.24 * 0.98},
                                           ModelCase{"Ipc2152WithoutModifiers", IpcVersion::Ipc2152WithoutModifiers, 1},
                                           ModelCase{"Ipc2221A", IpcVersion::Ipc2221A, 1}),
                         testing_support::NameField{});

TEST(SkinDepthInConductor, MeansTheSameInBothUnitSystems) {
    // 2.8 mils of copper is 0.07112 mm; depths come in mils and micrometres.
    const calc::ConductorSkinDepth mils = calc::SkinDepthInConductor(calc::UnitSystem::Imperial, 100, 2.8);
    const calc::ConductorSkinDepth mm = calc::SkinDepthInConductor(calc::UnitSystem::Metric, 100, 0.07112);
    EXPECT_NEAR(mm.depth, mils.depth * 25.4, 1e-9 * mm.depth);
    EXPECT_NEAR(mm.halfThickness, 35.56, 1e-12);
    EXPECT_NEAR(mm.percentage, mils.percentage, 1e-9 * mils.percentage);
    EXPECT_NEAR(mils.percentage, 18.56, 0.005);
    EXPECT_GT(calc::SkinDepthInConductor(calc::UnitSystem::Imperial, 1, 2.8).percentage, 100);  // uncapped
}

TEST(SkinDepthInConductor, HasNoDepthAtDc) {
    for (double frequency : {0.0, -1.0})
        EXPECT_FALSE(std::isfinite(calc::SkinDepthInConductor(calc::UnitSystem::Metric, frequency, 0.035).depth))
            << frequency;
}

}  // namespace
