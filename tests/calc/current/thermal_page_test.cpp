#include <gtest/gtest.h>

#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

struct ThermalCase {
    const char* name;
    const char* resistance;
    const char* power;
    const char* ambient;
    const char* junction;
};

class ThermalJunction : public ::testing::TestWithParam<ThermalCase> {};

TEST_P(ThermalJunction, IsPowerTimesResistanceAboveAmbient) {
    const ThermalCase& c = GetParam();
    Headless h;
    h.Page(11);
    h.Type("Edit2", c.ambient);
    h.Type("Edit121", c.resistance);
    h.TypeEnter("Edit124", c.power);
    EXPECT_EQ(h.text("Edit123"), c.junction);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThermalJunction,
    ::testing::Values(ThermalCase{"Typical", "25", "5", "22", "147.000 \u00B0C"},
                      ThermalCase{"NoPower", "25", "0", "22", "22.000 \u00B0C"},
                      ThermalCase{"NegativeValues", "-2", "3", "-80", "-86.000 \u00B0C"},  // used as typed
                      ThermalCase{"PrintfRounding", "1.2345", "1", "0", "1.234 \u00B0C"},  // of 1.2345
                      ThermalCase{"BeyondAnyDouble", "1e300", "1e300", "22", "Error"}),    // no "inf" on screen
    testing_support::NameField{});

TEST(ThermalPage, DefaultsAndCaptions) {
    Headless h;
    h.Page(11);
    EXPECT_EQ(h.text("Edit119"), "37.000 \u00B0C");
    EXPECT_EQ(h.text("Edit123"), "147.000 \u00B0C");
    EXPECT_EQ(h.caption("Label230"), "Device Thermal Resistance");
    EXPECT_EQ(h.text("Edit118"), "\u00B0C/W");
    EXPECT_EQ(h.edit("Edit116").hint(), "Enter the thermal resistance of the device.");
    EXPECT_TRUE(h.edit("Edit119").readOnly());
    EXPECT_EQ(h.caption("Label27"), "N/A");
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(ThermalPage, AmbientSpinnerShiftsBothResults) {
    Headless h;
    h.Page(11);
    h.form().Dispatch([&h] { h.form().ambientSpin.Step(+1); });
    EXPECT_EQ(h.text("Edit2"), "23");
    EXPECT_EQ(h.text("Edit119"), "38.000 \u00B0C");
    EXPECT_EQ(h.text("Edit123"), "148.000 \u00B0C");
}

TEST(ThermalPage, ConversionErrorInTheHeatSinkGroupKeepsTheFirstResult) {
    Headless h;
    h.Page(11);
    h.Type("Edit116", "4");
    h.TypeEnter("Edit121", "x");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'x' is not a valid floating point value"});
    EXPECT_EQ(h.text("Edit119"), "42.000 \u00B0C");
    EXPECT_EQ(h.text("Edit123"), "147.000 \u00B0C");
}

TEST(ThermalPage, ReadsCommaNumbersForCommaUsers) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(11);
    h.TypeEnter("Edit116", "2,5");
    EXPECT_EQ(h.text("Edit119"), "34.500 \u00B0C");  // results always print a point
}

}  // namespace
