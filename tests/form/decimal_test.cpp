/*
 * Pins down how the form library reads and writes numbers. ReadNumber takes the separator from a
 * point or comma DecimalStyle. ReadInteger takes whole numbers only. FormatGeneral gives up to
 * fifteen significant digits in the style's separator, and Format prints a printf-like pattern.
 * Both parameterised suites put the case name in the first field and pass
 * testing_support::NameField as the name generator, so each case reports under its own name.
 */
#include "form/decimal.hpp"

#include <gtest/gtest.h>

#include "form/errors.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"

namespace {

using form::DecimalStyle;
using testing_support::PrintTo;

// comma picks the Comma style. value is checked only when valid is true.
struct ReadCase {
    const char* name;
    const char* text;
    bool comma;
    bool valid;
    double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

// Valid texts are compared with EXPECT_DOUBLE_EQ. Invalid ones must throw a ConversionError whose
// message quotes the text exactly as given, so "" gives "'' is not a valid floating point value".
TEST_P(ReadNumberTest, ReadsLikeTheRunTime) {
    const ReadCase& c = GetParam();
    const DecimalStyle style = c.comma ? DecimalStyle::Comma() : DecimalStyle::Point();
    if (c.valid) {
        EXPECT_DOUBLE_EQ(form::ReadNumber(c.text, style), c.value) << c.text;
    } else {
        try {
            form::ReadNumber(c.text, style);
            // Reached only when nothing was thrown. Any exception other than ConversionError
            // escapes the catch and fails the test.
            FAIL() << "accepted '" << c.text << "'";
        } catch (const form::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid floating point value");
        }
    }
}

// The separator must match the style: "4,6" is refused under Point and "4.6" under Comma.
// Surrounding spaces, a plus sign, a missing whole part or fraction, and exponents in either case
// are all accepted. Underflow reads as 0, but overflow, inf, nan, inner spaces, hex and a doubled
// sign are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(ReadCase{"Point", "4.6", false, true, 4.6}, ReadCase{"CommaForCommaUser", "4,6", true, true, 4.6},
                      ReadCase{"CommaForPointUser", "4,6", false, false, 0},
                      ReadCase{"PointForCommaUser", "4.6", true, false, 0},
                      ReadCase{"PaddedNegative", " -80.5 ", false, true, -80.5},
                      ReadCase{"PlusSign", "+5", false, true, 5}, ReadCase{"NoWholePart", ".5", false, true, 0.5},
                      ReadCase{"NoFraction", "5.", false, true, 5}, ReadCase{"Exponent", "1e3", false, true, 1000},
                      ReadCase{"CapitalNegativeExponent", "1E-3", false, true, 0.001},
                      ReadCase{"UnderflowsToZero", "1e-400", false, true, 0}, ReadCase{"Empty", "", false, false, 0},
                      ReadCase{"Letters", "abc", false, false, 0}, ReadCase{"PointAlone", ".", false, false, 0},
                      ReadCase{"ExponentWithoutDigits", "1e", false, false, 0},
                      ReadCase{"Overflow", "1e400", false, false, 0}, ReadCase{"Infinity", "inf", false, false, 0},
                      ReadCase{"NotANumber", "nan", false, false, 0}, ReadCase{"InnerSpace", "1 000", false, false, 0},
                      ReadCase{"Hexadecimal", "0x10", false, false, 0}, ReadCase{"DoubleSign", "--1", false, false, 0}),
    testing_support::NameField{});

// Whole numbers with a sign are read. The message uses "integer value" where ReadNumber uses
// "floating point value".
TEST(ReadInteger, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(form::ReadInteger("7"), 7);
    EXPECT_EQ(form::ReadInteger("-3"), -3);
    EXPECT_THROW(form::ReadInteger(""), form::ConversionError);
    EXPECT_THROW(form::ReadInteger("1.5"), form::ConversionError);
    try {
        form::ReadInteger("x");
    } catch (const form::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

// point holds the expected text under the Point style.
struct GeneralCase {
    const char* name;
    double value;
    const char* point;
};

class FormatGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTest, ShortestFifteenDigits) {
    EXPECT_EQ(form::FormatGeneral(GetParam().value, DecimalStyle::Point()), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralTest,
                         ::testing::Values(GeneralCase{"Zero", 0, "0"}, GeneralCase{"Plain", 0.254, "0.254"},
                                           GeneralCase{"TenMilsInMm", 10 * 25.4 * 0.001, "0.254"},
                                           GeneralCase{"Point254MmInMils", 0.254 / 25.4 * 1000, "10"},
                                           GeneralCase{"TwoDecimals", 17.78, "17.78"},
                                           GeneralCase{"Negative", -3.5, "-3.5"},
                                           GeneralCase{"FifteenDigits", 123456789012345.0, "123456789012345"},
                                           GeneralCase{"SixteenDigitsScientific", 1e15, "1E15"},
                                           GeneralCase{"SmallPlain", 0.0001, "0.0001"},
                                           GeneralCase{"SmallerScientific", 0.00001, "1E-5"},
                                           GeneralCase{"ScientificFraction", 1.5e-7, "1.5E-7"},
                                           GeneralCase{"RecurringThird", 1.0 / 3, "0.333333333333333"}),
                         testing_support::NameField{});

// The Comma style replaces the point in the output.
TEST(FormatGeneral, UsesTheUserSeparator) {
    EXPECT_EQ(form::FormatGeneral(41290.32, DecimalStyle::Comma()), "41290,32");
}

// Format takes no style, so it prints a point whatever the user's separator. A width pads on the
// left, so "%3.0f" gives " 70".
TEST(Format, AlwaysPrintsAPoint) {
    EXPECT_EQ(form::Format("%.3f Ohms", 12.3456), "12.346 Ohms");
    EXPECT_EQ(form::Format("%3.0f um", 70.0), " 70 um");
}

}  // namespace
