#include "calc/current/via_formulas.hpp"
#include "support/case_names.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

// Figures worked out by hand from the published relations, for three vias:
// Er, height, hole, pad, opening (mils) -> C (pF), L (nH), f (MHz), Z (ohms), T10-90 (ps).
struct ElectricalCase {
    const char* name;
    double er, height, hole, pad, opening;
    double capacitance, inductance, resonance, impedance, stepResponse;
};

class ViaElectrical : public ::testing::TestWithParam<ElectricalCase> {};

TEST_P(ViaElectrical, MatchesTheHandCalculation) {
    const ElectricalCase& c = GetParam();
    const double capacitance = calc::ViaCapacitance(c.er, c.height / 1000, c.pad / 1000, c.opening / 1000);
    const double inductance = calc::ViaInductance(c.height / 1000, c.hole / 1000);
    const double impedance = calc::ViaImpedance(inductance, capacitance);
    EXPECT_NEAR(capacitance, c.capacitance, 1e-9);
    EXPECT_NEAR(inductance, c.inductance, 1e-9);
    EXPECT_NEAR(calc::ViaResonantFrequency(inductance, capacitance), c.resonance, 1e-6);
    EXPECT_NEAR(impedance, c.impedance, 1e-9);
    EXPECT_NEAR(calc::ViaStepResponse(capacitance, impedance), c.stepResponse, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Vias, ViaElectrical,
    ::testing::Values(ElectricalCase{"Er4_6Height62", 4.6, 62, 10, 20, 40, 0.402132, 1.3262473170027183,
                                     6891.661253649289, 57.42856206356663, 25.40324877172079},
                      ElectricalCase{"Er3_8Height93", 3.8, 93, 13.7, 25, 61, 0.3460375, 2.0321997252486734,
                                     6001.719877829652, 76.63402058204595, 29.1700693868757},
                      ElectricalCase{"Er10_2Height20", 10.2, 20, 8, 16, 18, 2.30112, 0.3355426454481951,
                                     5727.657005494001, 12.075475151260825, 30.56582911807627}),
    testing_support::NameField{});

TEST(ViaElectrical, NegativeModelValuesCountAsNone) {
    EXPECT_EQ(calc::ViaCapacitance(4.6, 0.062, 0.300, 0.282), 0.0);  // opening inside the pad
    EXPECT_EQ(calc::ViaInductance(0.001, 0.250), 0.0);               // barrel far wider than long
    EXPECT_GT(calc::ViaInductance(0.005, 0.005), 0.0);
}

TEST(ViaBarrelArea, IsThePlatedAnnulus) {
    EXPECT_NEAR(calc::ViaBarrelArea(10, 1), 34.55749, 1e-9);
    EXPECT_NEAR(calc::ViaBarrelArea(0.254, 0.0254), 0.02229511024840001, 1e-15);
}

struct CurrentCase {
    const char* name;
    calc::IpcVersion version;
    bool heightUsed;
    double expected;
};

class ViaCurrentTest : public ::testing::TestWithParam<CurrentCase> {};

// The standard through via (34.55749 square mils, 62 mils long, FR-4 factor 0.98, 20 degrees).
TEST_P(ViaCurrentTest, AppliesTheModifiersOnlyWhereChosen) {
    const CurrentCase& c = GetParam();
    calc::ViaCurrentModel model;
    model.version = c.version;
    model.viaHeightUsed = c.heightUsed;
    model.materialFactor = 0.98;
    EXPECT_NEAR(calc::ViaCurrent(model, 34.55749, 34.55749, 20, 62), c.expected, 1e-12);
}

const double kPlain = 0.024 * std::pow(20, 0.44) * std::pow(34.55749, 0.725);

INSTANTIATE_TEST_SUITE_P(
    Modes, ViaCurrentTest,
    ::testing::Values(CurrentCase{"WithModifiersAndHeight", calc::IpcVersion::Ipc2152WithModifiers, true,
                                  kPlain * 1.85 * 0.95 * 0.98},
                      CurrentCase{"WithModifiersWithoutHeight", calc::IpcVersion::Ipc2152WithModifiers, false,
                                  kPlain * 1.85 * 0.98},
                      CurrentCase{"WithoutModifiers", calc::IpcVersion::Ipc2152WithoutModifiers, true, kPlain},
                      CurrentCase{"Ipc2221A", calc::IpcVersion::Ipc2221A, true, kPlain}),
    testing_support::NameField{});

TEST(ViaCurrent, MetricLooksUpTheMetricTablesInMillimetres) {
    calc::ViaCurrentModel model;
    model.units = calc::UnitSystem::Metric;
    const double areaMm2 = 35 / 1550.0;
    // 80 degrees, 30-40 square mils: the one Metric cell (1.95); 1.575 mm: 0.95.
    EXPECT_NEAR(calc::ViaCurrent(model, 35, areaMm2, 80, 1.575),
                0.024 * std::pow(80, 0.44) * std::pow(35, 0.725) * 1.95 * 0.95, 1e-12);
}

TEST(ViaResistance, FollowsTheConductorTemperature) {
    EXPECT_DOUBLE_EQ(calc::CopperResistivityAt(20, 0.0006787), 0.0006787);
    EXPECT_DOUBLE_EQ(calc::CopperResistivityAt(42, 0.0006787), (1 + 0.00393 * 22) * 0.0006787);
    EXPECT_DOUBLE_EQ(calc::ViaResistance(62, 34.55749, 0.0006787), 62 * 0.0006787 / 34.55749);
    EXPECT_NEAR(calc::PowerDbm(0.001), 0.0, 1e-12);
    EXPECT_NEAR(calc::ViaThermalResistance(0.062, 34.55749), 1000 * 62 / (10.008 * 34.55749), 1e-9);
}

}  // namespace
