#include "calc/layout/spacing_tables.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "calc/layout/test_support.hpp"
#include "support/case_names.hpp"

namespace {

using calc::UnitSystem;
using calc::layout::SpacingDevice;
using layout_testing::Printed;

struct SpacingCase {
    const char* name;
    int band;
    SpacingDevice device;
    double volts;
    const char* millimetres;  // as shown in Metric
    const char* mils;         // as shown in Imperial
};

class MinimumSpacing : public ::testing::TestWithParam<SpacingCase> {};

// Tabulated figures show with two decimals, extrapolated ones with four.
std::string Shown(const SpacingCase& c, UnitSystem units) {
    if (c.band == calc::layout::kAbove500VBand)
        return Printed("%.4f", calc::layout::ExtrapolatedSpacing(c.device, c.volts, units));
    return Printed("%.2f", calc::layout::TabulatedSpacing(c.band, c.device, units));
}

TEST_P(MinimumSpacing, ShowsTheFigureOfEachUnitSystem) {
    EXPECT_EQ(Shown(GetParam(), UnitSystem::Metric), GetParam().millimetres);
    EXPECT_EQ(Shown(GetParam(), UnitSystem::Imperial), GetParam().mils);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumSpacing,
    ::testing::Values(SpacingCase{"LowestBandB1", 0, SpacingDevice::B1, 0, "0.05", "1.97"},
                      SpacingCase{"Band51To100B3", 3, SpacingDevice::B3, 0, "1.50", "59.06"},
                      SpacingCase{"Band51To100A6", 3, SpacingDevice::A6, 0, "0.50", "19.69"},
                      SpacingCase{"Band301To500A7", 8, SpacingDevice::A7, 0, "0.80", "31.50"},
                      SpacingCase{"Above500At501B1", 9, SpacingDevice::B1, 501, "0.2525", "9.9409"},
                      SpacingCase{"Above500At1000B3", 9, SpacingDevice::B3, 1000, "25.0000", "984.2520"}),
    testing_support::NameField{});

TEST(SpacingTables, ImperialTableIsTheMetricOneInMils) {
    for (int band = 0; band < calc::layout::kTabulatedVoltageBands; ++band) {
        for (int device = 0; device < calc::layout::kSpacingDevices; ++device) {
            SCOPED_TRACE(::testing::Message() << "band " << band << ", device " << device);
            const double mm = calc::layout::kMetricSpacingMm[band][device];
            EXPECT_NEAR(calc::layout::kImperialSpacingMils[band][device], mm / 0.0254, 0.005 + 1e-9);
            // A higher voltage never needs less room.
            if (band > 0) {
                EXPECT_GE(mm, calc::layout::kMetricSpacingMm[band - 1][device]);
            }
        }
    }
}

TEST(SpacingTables, ExtrapolationStartsFromTheLastTabulatedBand) {
    for (int device = 0; device < calc::layout::kSpacingDevices; ++device) {
        SCOPED_TRACE(device);
        const auto& line = calc::layout::kSpacingAbove500V[device];
        const int last = calc::layout::kTabulatedVoltageBands - 1;
        EXPECT_EQ(line.metricBaseMm, calc::layout::kMetricSpacingMm[last][device]);
        EXPECT_NEAR(line.imperialBaseMils, calc::layout::kImperialSpacingMils[last][device], 0.005);
        EXPECT_NEAR(line.imperialBaseMils, line.metricBaseMm / 0.0254, 1e-4);
        EXPECT_NEAR(line.imperialSlopeMilsPerVolt, line.metricSlopeMmPerVolt / 0.0254, 2e-4);
    }
}

}  // namespace
