#include "form/decimal.hpp"

#include <gtest/gtest.h>

#include "form/errors.hpp"
#include "form/format.hpp"

namespace {

using form::DecimalStyle;

struct ReadCase {
    const char* text;
    bool comma;
    bool valid;
    double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsLikeTheRunTime) {
    const ReadCase& c = GetParam();
    const DecimalStyle style = c.comma ? DecimalStyle::Comma() : DecimalStyle::Point();
    if (c.valid) {
        EXPECT_DOUBLE_EQ(form::ReadNumber(c.text, style), c.value) << c.text;
    } else {
        try {
            form::ReadNumber(c.text, style);
            FAIL() << "accepted '" << c.text << "'";
        } catch (const form::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid floating point value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest, ::testing::Values(
    ReadCase{"4.6", false, true, 4.6},
    ReadCase{"4,6", true, true, 4.6},
    ReadCase{"4,6", false, false, 0},
    ReadCase{"4.6", true, false, 0},
    ReadCase{" -80.5 ", false, true, -80.5},
    ReadCase{"+5", false, true, 5},
    ReadCase{".5", false, true, 0.5},
    ReadCase{"5.", false, true, 5},
    ReadCase{"1e3", false, true, 1000},
    ReadCase{"1E-3", false, true, 0.001},
    ReadCase{"1e-400", false, true, 0},
    ReadCase{"", false, false, 0},
    ReadCase{"abc", false, false, 0},
    ReadCase{".", false, false, 0},
    ReadCase{"1e", false, false, 0},
    ReadCase{"1e400", false, false, 0},
    ReadCase{"inf", false, false, 0},
    ReadCase{"nan", false, false, 0},
    ReadCase{"1 000", false, false, 0},
    ReadCase{"0x10", false, false, 0},
    ReadCase{"--1", false, false, 0}));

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

struct GeneralCase {
    double value;
    const char* point;
};

class FormatGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTest, ShortestFifteenDigits) {
    EXPECT_EQ(form::FormatGeneral(GetParam().value, DecimalStyle::Point()), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralTest, ::testing::Values(
    GeneralCase{0, "0"},
    GeneralCase{0.254, "0.254"},
    GeneralCase{10 * 25.4 * 0.001, "0.254"},
    GeneralCase{0.254 / 25.4 * 1000, "10"},
    GeneralCase{17.78, "17.78"},
    GeneralCase{-3.5, "-3.5"},
    GeneralCase{123456789012345.0, "123456789012345"},
    GeneralCase{1e15, "1E15"},
    GeneralCase{0.0001, "0.0001"},
    GeneralCase{0.00001, "1E-5"},
    GeneralCase{1.5e-7, "1.5E-7"},
    GeneralCase{1.0 / 3, "0.333333333333333"}));

TEST(FormatGeneral, UsesTheUserSeparator) {
    EXPECT_EQ(form::FormatGeneral(41290.32, DecimalStyle::Comma()), "41290,32");
}

TEST(Format, AlwaysPrintsAPoint) {
    EXPECT_EQ(form::Format("%.3f Ohms", 12.3456), "12.346 Ohms");
    EXPECT_EQ(form::Format("%3.0f um", 70.0), " 70 um");
}

}  // namespace
