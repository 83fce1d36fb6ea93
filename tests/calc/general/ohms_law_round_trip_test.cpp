// Ohm's law solved for each of its three unknowns in turn: the volts found from a current and a
// resistance give that current back with the resistance, and that resistance back with the
// current; the power is the same whichever quantity was solved for.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/general/ohms_law.hpp"
#include "support/case_names.hpp"

namespace {

using calc::OhmsLaw;
using calc::OhmsLawUnknown;
using testing_support::PrintTo;

struct OhmsCase {
    const char* name;
    double amps;
    double ohms;
};

// One division and one multiplication per step: a few units in the last place.
void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-14 * std::fabs(expected)) << what;
}

class OhmsLawRoundTrip : public ::testing::TestWithParam<OhmsCase> {};

TEST_P(OhmsLawRoundTrip, EachUnknownGivesTheOthersBack) {
    const OhmsCase& c = GetParam();
    const calc::OhmsLawResult volts = OhmsLaw(OhmsLawUnknown::Volts, c.amps, c.ohms);
    const calc::OhmsLawResult amps = OhmsLaw(OhmsLawUnknown::Amps, volts.value, c.ohms);
    ExpectClose(amps.value, c.amps, "amps from volts and ohms");
    const calc::OhmsLawResult ohms = OhmsLaw(OhmsLawUnknown::Ohms, volts.value, amps.value);
    ExpectClose(ohms.value, c.ohms, "ohms from volts and amps");
    const calc::OhmsLawResult voltsBack = OhmsLaw(OhmsLawUnknown::Volts, amps.value, ohms.value);
    ExpectClose(voltsBack.value, volts.value, "volts from amps and ohms");

    // P = V x I = I² x R, whichever was solved for.
    const double watts = c.amps * c.amps * c.ohms;
    ExpectClose(volts.watts, watts, "watts solving for volts");
    ExpectClose(amps.watts, watts, "watts solving for amps");
    ExpectClose(ohms.watts, watts, "watts solving for ohms");
}

INSTANTIATE_TEST_SUITE_P(Circuits, OhmsLawRoundTrip,
                         ::testing::Values(OhmsCase{"PageDefaults", 0.012, 1000}, OhmsCase{"LedMilliamps", 0.02, 470},
                                           OhmsCase{"PowerResistor", 2.5, 0.1}, OhmsCase{"ShuntMicroOhms", 150, 0.0005},
                                           OhmsCase{"MegohmMicroamps", 3e-6, 4.7e6},
                                           OhmsCase{"OddFigures", 0.7071067811865476, 3.3333333333333335},
                                           OhmsCase{"ReversedCurrent", -0.5, 22},
                                           OhmsCase{"NegativeResistance", 0.25, -8}),
                         testing_support::NameField{});

}  // namespace
