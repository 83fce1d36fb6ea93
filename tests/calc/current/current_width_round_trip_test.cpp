// Conductor current and conductor width are inverse problems: the current a width carries, and
// the width a current needs, through the copper cross-section and the IPC current relation, in
// either unit system, as the conductor page and the design engine compute them. Going from a width to its current and
// back (or the other way round) must return to the start.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "calc/current/conductor_capacity.hpp"
#include "support/case_names.hpp"

namespace {

using calc::EtchFactor;
using calc::IpcVersion;
using testing_support::PrintTo;

// Only the models the page solves both ways: IPC-2152 with modifiers solves for current alone
// (its factors depend on the cross-section they are applied to), so it has no width to go back to.
struct RoundTripCase {
    const char* name;
    IpcVersion version;
    bool external;
    bool metric;  // widths and thicknesses in mm, cross-sections in mm²
    EtchFactor etch;
    double thickness;
    double riseC;
};

calc::ConductorCase Conductor(const RoundTripCase& c) {
    calc::ConductorCase conductor;
    conductor.units = c.metric ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial;
    conductor.version = c.version;
    conductor.etch = c.etch;
    conductor.externalLayer = c.external;
    conductor.riseC = c.riseC;
    conductor.thickness = c.thickness;
    return conductor;
}

// The current a single conductor of this width carries, in amperes.
double CurrentForWidth(const RoundTripCase& c, double width) {
    return calc::ConductorCurrentForWidth(width, Conductor(c)).current;
}

// The width a single conductor needs for this current.
double WidthForCurrent(const RoundTripCase& c, double current) {
    return calc::ConductorWidthForCurrent(current, Conductor(c)).width;
}

// A few units in the last place of each step; the 1:1 profile subtracts the thickness from the
// width, which costs a few digits more when the width is barely wider than the copper.
constexpr double kRelativeTolerance = 1e-12;

class CurrentWidthRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CurrentWidthRoundTrip, WidthToCurrentAndBack) {
    const RoundTripCase& c = GetParam();
    // From just wider than the copper is thick (a 1:1 profile needs more) to a wide bus.
    for (double factor : {1.01, 1.5, 4.0, 10.0, 50.0, 400.0}) {
        const double width = c.thickness * factor;
        const double current = CurrentForWidth(c, width);
        const double widthBack = WidthForCurrent(c, current);
        EXPECT_NEAR(widthBack, width, kRelativeTolerance * width) << "width " << width;
        const double currentBack = CurrentForWidth(c, widthBack);
        EXPECT_NEAR(currentBack, current, kRelativeTolerance * current) << "width " << width;
    }
}

TEST_P(CurrentWidthRoundTrip, CurrentToWidthAndBack) {
    const RoundTripCase& c = GetParam();
    for (double current : {0.01, 0.25, 1.0, 3.3, 20.0, 150.0}) {
        const double width = WidthForCurrent(c, current);
        ASSERT_TRUE(std::isfinite(width)) << current << " A";
        const double currentBack = CurrentForWidth(c, width);
        EXPECT_NEAR(currentBack, current, kRelativeTolerance * current) << current << " A";
        const double widthBack = WidthForCurrent(c, currentBack);
        EXPECT_NEAR(widthBack, width, kRelativeTolerance * width) << current << " A";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conductors, CurrentWidthRoundTrip,
    ::testing::Values(
        // 1 oz base with 1 oz plating outside (2.8 mils), 1 oz inside (1.4 mils)
        RoundTripCase{"Ipc2221AExternalOneToOne", IpcVersion::Ipc2221A, true, false, EtchFactor::OneToOne, 2.8, 20},
        RoundTripCase{"Ipc2221AInternalOneToOne", IpcVersion::Ipc2221A, false, false, EtchFactor::OneToOne, 1.4, 20},
        RoundTripCase{"Ipc2221AExternalNoEtch", IpcVersion::Ipc2221A, true, false, EtchFactor::None, 2.8, 10},
        RoundTripCase{"Ipc2221AInternalNoEtch", IpcVersion::Ipc2221A, false, false, EtchFactor::None, 1.4, 45},
        RoundTripCase{"Ipc2152ExternalOneToOne", IpcVersion::Ipc2152WithoutModifiers, true, false, EtchFactor::OneToOne,
                      2.8, 20},
        RoundTripCase{"Ipc2152InternalNoEtch", IpcVersion::Ipc2152WithoutModifiers, false, false, EtchFactor::None, 0.7,
                      100},
        RoundTripCase{"Ipc2152ExternalHighRise", IpcVersion::Ipc2152WithoutModifiers, true, false, EtchFactor::OneToOne,
                      4.2, 200},
        RoundTripCase{"Ipc2152InternalSmallRise", IpcVersion::Ipc2152WithoutModifiers, false, false,
                      EtchFactor::OneToOne, 1.4, 1},
        // the same boards in mm (0.07112 mm is 2.8 mils)
        RoundTripCase{"MetricIpc2221AExternalOneToOne", IpcVersion::Ipc2221A, true, true, EtchFactor::OneToOne, 0.07112,
                      20},
        RoundTripCase{"MetricIpc2221AInternalNoEtch", IpcVersion::Ipc2221A, false, true, EtchFactor::None, 0.03556, 45},
        RoundTripCase{"MetricIpc2152ExternalNoEtch", IpcVersion::Ipc2152WithoutModifiers, true, true, EtchFactor::None,
                      0.07112, 10},
        RoundTripCase{"MetricIpc2152InternalOneToOne", IpcVersion::Ipc2152WithoutModifiers, false, true,
                      EtchFactor::OneToOne, 0.035, 60}),
    testing_support::NameField{});

}  // namespace
