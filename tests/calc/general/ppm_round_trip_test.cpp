// A frequency tolerance and a measured frequency are inverse forms of each other: the band a
// tolerance in parts per million allows around a centre frequency, and the tolerance a measured
// frequency shows. Going from parts per million to hertz and back must return to the start.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "calc/general/ppm.hpp"
#include "support/case_names.hpp"

namespace {

using testing_support::PrintTo;

struct PpmCase {
    const char* name;
    double centreHz;
    double ppm;
};

// The offset back is the difference of two close frequencies, so it is as exact as a frequency
// is (about one part in 10^15 of it), which is 10^-9 ppm however small the tolerance.
double PpmTolerance(double ppm) { return std::max(1e-9, 1e-13 * std::fabs(ppm)); }

class PpmRoundTrip : public ::testing::TestWithParam<PpmCase> {};

TEST_P(PpmRoundTrip, ToleranceToBandAndBack) {
    const PpmCase& c = GetParam();
    const calc::PpmBand band = calc::PpmToHertz(c.centreHz, c.ppm);

    // Either edge of the band shows the tolerance, with its sign.
    const calc::PpmOffset above = calc::HertzToPpm(c.centreHz, band.maximum);
    EXPECT_NEAR(above.ppm, c.ppm, PpmTolerance(c.ppm));
    EXPECT_NEAR(above.variation, band.variation, 1e-15 * band.maximum);
    const calc::PpmOffset below = calc::HertzToPpm(c.centreHz, band.minimum);
    EXPECT_NEAR(below.ppm, -c.ppm, PpmTolerance(c.ppm));

    // And the tolerance found gives the same band.
    const calc::PpmBand again = calc::PpmToHertz(c.centreHz, above.ppm);
    EXPECT_NEAR(again.maximum, band.maximum, 1e-15 * band.maximum);
    EXPECT_NEAR(again.minimum, band.minimum, 1e-15 * band.maximum);
}

INSTANTIATE_TEST_SUITE_P(Oscillators, PpmRoundTrip,
                         ::testing::Values(PpmCase{"PageDefaults", 32000, 25}, PpmCase{"WatchCrystal", 32768, 20},
                                           PpmCase{"TenMegahertz", 10e6, 50}, PpmCase{"OvenControlled", 100e6, 0.05},
                                           PpmCase{"GigahertzPartsPerBillion", 2.4e9, 0.001},
                                           PpmCase{"NegativeTolerance", 25e6, -30}, PpmCase{"NoTolerance", 48e6, 0},
                                           PpmCase{"WholeCentre", 1, 1e6},
                                           PpmCase{"OddFigures", 14318181.818181818, 7.123456789}),
                         testing_support::NameField{});

// From the measured side: a frequency read off a counter gives a tolerance that puts the band's
// edge back on that frequency.
TEST(PpmRoundTrip, MeasuredFrequencyToToleranceAndBack) {
    for (const double centre : {32768.0, 10e6, 156.25e6})
        for (const double measured : {centre * 0.999, centre - 0.3, centre + 1e-3, centre * 1.0002}) {
            const calc::PpmOffset offset = calc::HertzToPpm(centre, measured);
            const calc::PpmBand band = calc::PpmToHertz(centre, offset.ppm);
            EXPECT_NEAR(band.maximum, measured, 2e-15 * measured) << centre << " / " << measured;
            EXPECT_NEAR(band.variation, offset.variation, 2e-15 * measured) << centre << " / " << measured;
        }
}

}  // namespace
