#include "calc/layout/wire_gauges.hpp"

#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "calc/layout/test_support.hpp"
#include "support/case_names.hpp"

namespace {

using calc::UnitSystem;
using calc::layout::kWireGauges;
using layout_testing::Printed;

constexpr std::size_t kAwgRows = 44;  // 4/0 to 40; the metric sizes follow

TEST(WireGauges, ListRunsFromFourNoughtToFortyThenTheMetricSizes) {
    ASSERT_EQ(std::size(kWireGauges), 51u);
    EXPECT_EQ(kWireGauges[0].gauge, "4/0");
    EXPECT_EQ(kWireGauges[3].gauge, "1/0");
    for (std::size_t i = 4; i < kAwgRows; ++i) EXPECT_EQ(kWireGauges[i].gauge, std::to_string(i - 3));
    EXPECT_EQ(kWireGauges[kAwgRows].gauge, "M 2.0");
    EXPECT_EQ(kWireGauges[50].gauge, "M 1");
}

// Within each block a thinner wire has more resistance and carries less current. Across the unit
// systems the columns are separate data, but they describe the same wire: the millimetre diameter
// is the inch one within rounding, and the per-km resistance the per-1000-ft one times 3.28. (AWG
// 22 is the loosest pair: 0.0254 in against 0.64262 mm, which is 0.0253 in.)
TEST(WireGauges, ColumnsAreMonotonicAndAgreeAcrossUnitSystems) {
    for (std::size_t i = 0; i < std::size(kWireGauges); ++i) {
        const auto& row = kWireGauges[i];
        SCOPED_TRACE(std::string(row.gauge));
        EXPECT_NEAR(row.diameterMm, row.diameterInches * 25.4, row.diameterMm * 0.005);
        EXPECT_NEAR(row.ohmsPerKm, row.ohmsPer1000Feet * 3.28, row.ohmsPerKm * 0.005);
        if (i == 0 || i == kAwgRows) continue;
        const auto& thicker = kWireGauges[i - 1];
        EXPECT_LT(row.diameterInches, thicker.diameterInches);
        EXPECT_LT(row.diameterMm, thicker.diameterMm);
        EXPECT_GT(row.ohmsPer1000Feet, thicker.ohmsPer1000Feet);
        EXPECT_GT(row.ohmsPerKm, thicker.ohmsPerKm);
        EXPECT_LT(row.chassisWiringAmps, thicker.chassisWiringAmps);
    }
}

struct PowerCase {
    const char* name;
    std::size_t item;
    const char* imperialAmps;
    const char* metricAmps;
};

class PowerTransmission : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerTransmission, SevenHundredCircularMilsPerAmpFromEitherDiameter) {
    const auto& row = kWireGauges[GetParam().item];
    const double imperial = calc::layout::WireDiameterMils(row.diameterInches, UnitSystem::Imperial);
    const double metric = calc::layout::WireDiameterMils(row.diameterMm, UnitSystem::Metric);
    EXPECT_EQ(Printed("%0.3f", calc::layout::PowerTransmissionAmps(imperial)), GetParam().imperialAmps);
    EXPECT_EQ(Printed("%0.3f", calc::layout::PowerTransmissionAmps(metric)), GetParam().metricAmps);
}

INSTANTIATE_TEST_SUITE_P(Gauges, PowerTransmission,
                         ::testing::Values(PowerCase{"FourNought", 0, "302.286", "302.286"},
                                           PowerCase{"Thirty", 33, "0.143", "0.143"},
                                           PowerCase{"MetricOne", 50, "0.022", "0.022"}),
                         testing_support::NameField{});

}  // namespace
