/*
 * Checks the two conversions on a 32768 Hz crystal at 20 ppm: 32768 x 20 / 1e6 = 0.65536 Hz either
 * side of the centre, and converting the upper edge back gives 20 ppm. With a zero centre the ppm
 * is not finite, while the variation is still the plain difference.
 */
#include "calc/general/ppm.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Ppm, BandAndOffsetAreInverse) {
    const calc::PpmBand band = calc::PpmToHertz(32768, 20);
    EXPECT_DOUBLE_EQ(band.variation, 0.65536);
    EXPECT_DOUBLE_EQ(band.maximum, 32768.65536);
    EXPECT_DOUBLE_EQ(band.minimum, 32767.34464);
    const calc::PpmOffset offset = calc::HertzToPpm(32768, band.maximum);
    EXPECT_NEAR(offset.variation, 0.65536, 1e-9);
    EXPECT_NEAR(offset.ppm, 20, 1e-7);
}

TEST(Ppm, ZeroCentreHasNoRelativeOffset) {
    EXPECT_FALSE(std::isfinite(calc::HertzToPpm(0, 1).ppm));
    EXPECT_FALSE(std::isfinite(calc::HertzToPpm(0, 0).ppm));
    EXPECT_DOUBLE_EQ(calc::HertzToPpm(0, 1).variation, 1);
}

}  // namespace
