/*
 * Checks three constant text charts: drill sizes, unified inch thread limits and metric thread
 * sizes. Lines are split into fields either by tab or by runs of whitespace, and numbers are
 * parsed with stod. Each chart is checked for its count and order, for a few lines kept character
 * for character, and for arithmetic agreement between its columns. Rounded columns are compared
 * within half a unit in the last decimal written, so a figure written to three decimals may differ
 * from its computed value by up to 0.0005.
 */
#include "calc/layout/drill_chart.hpp"
#include "calc/layout/thread_charts.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using calc::layout::kDrillChart;
using calc::layout::kImperialThreadChart;
using calc::layout::kMetricThreadChart;

// Works on any chart whose elements compare with a string_view, and the line must match whole.
bool HasLine(const auto& chart, std::string_view line) {
    return std::find(std::begin(chart), std::end(chart), line) != std::end(chart);
}

// Tab-separated lines keep the empty fields between adjacent tabs. Any other separator value
// splits on whitespace runs, so the space-aligned thread charts give one field per column whatever
// the padding.
std::vector<std::string> Fields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in{std::string(line)};
    std::string field;
    if (separator == '\t') {
        while (std::getline(in, field, '\t')) fields.push_back(field);
    } else {
        while (in >> field) fields.push_back(field);
    }
    return fields;
}

// Half a unit in the last decimal written.
double Resolution(const std::string& number) {
    // Counts the digits after the point: "5.944" has 3, giving 0.0005. The added 1e-12 keeps a
    // difference of exactly half a unit within EXPECT_NEAR despite binary rounding.
    const auto point = number.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals) + 1e-12;
}

TEST(DrillChart, NumbersNinetySevenToOneThenLettersAToZ) {
    // 97 numbers plus 26 letters make 123 lines.
    ASSERT_EQ(std::size(kDrillChart), 123u);
    std::vector<std::string> expected;
    for (int number = 97; number >= 1; --number) expected.push_back(std::to_string(number));
    for (char letter = 'A'; letter <= 'Z'; ++letter) expected.emplace_back(1, letter);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Fields(kDrillChart[i], '\t').at(0), expected[i]);
}

TEST(DrillChart, KeepsTheKnownLinesVerbatim) {
    for (const char* line : {"97\t0.0059\t0.14986", "80\t0.0135\t0.343", "60\t0.040\t1.016", "1\t0.228\t5.791",
                             "A\t0.234\t5.944", "Z\t0.413\t10.49"})
        EXPECT_TRUE(HasLine(kDrillChart, line)) << line;
}

// Every drill is larger than the one before, and its millimetre figure is its inch figure times
// 25.4 to the decimals written.
TEST(DrillChart, DiametersGrowAndBothColumnsAgree) {
    // Starting at 0 means the first diameter only has to be positive.
    double previous = 0;
    for (std::string_view line : kDrillChart) {
        SCOPED_TRACE(std::string(line));
        const auto fields = Fields(line, '\t');
        ASSERT_EQ(fields.size(), 3u);
        const double inches = std::stod(fields[1]);
        EXPECT_GT(inches, previous);
        // For example, A at 0.234 inches is 5.9436 mm, within 0.0005 of the written 5.944.
        EXPECT_NEAR(std::stod(fields[2]), inches * 25.4, Resolution(fields[2]));
        previous = inches;
    }
}

// Nominal diameter of a unified size: numbered sizes 0.060 + 0.013 N inches, the rest fractions.
double NominalInches(const std::string& size) {
    // Drops the threads per inch after the dash: "10-24" gives 0.060 + 0.013 × 10 = 0.190, and
    // "5/16-18" gives 5 / 16 = 0.3125.
    const std::string diameter = size.substr(0, size.find('-'));
    const auto slash = diameter.find('/');
    if (slash == std::string::npos) return 0.060 + 0.013 * std::stoi(diameter);
    return std::stod(diameter.substr(0, slash)) / std::stod(diameter.substr(slash + 1));
}

TEST(ImperialThreadChart, TwoClassesForEachOfTheTwentyFiveSizes) {
    const char* sizes[] = {"0-80",   "1-64",    "1-72",    "2-56",   "2-64",   "3-48",    "3-56",   "4-40",  "4-48",
                           "5-40",   "5-44",    "6-32",    "6-40",   "8-32",   "8-36",    "10-24",  "10-32", "1/4-20",
                           "1/4-28", "5/16-18", "5/16-24", "3/8-16", "3/8-24", "7/16-14", "7/16-20"};
    // 25 sizes in two classes make 50 lines, with 2A before 3A for each size, as i / 2 and i % 2
    // select.
    ASSERT_EQ(std::size(kImperialThreadChart), 50u);
    for (std::size_t i = 0; i < std::size(kImperialThreadChart); ++i) {
        const auto fields = Fields(kImperialThreadChart[i], ' ');
        EXPECT_EQ(fields.at(0), sizes[i / 2]);
        EXPECT_EQ(fields.at(1), i % 2 == 0 ? "2A" : "3A");
    }
}

TEST(ImperialThreadChart, KeepsTheKnownLinesVerbatim) {
    const std::vector<std::vector<std::string>> known = {
        {"0-80", "2A", "0.0600", "0.0595", "0.0563", "0.0519", "0.0514", "0.0496", "0.0442"},
        {"1/4-20", "3A", "0.2500", "0.2500", "0.2419", "0.2175", "0.2175", "0.2147", "0.1887"}};
    for (const auto& fields : known) {
        const bool found = std::any_of(std::begin(kImperialThreadChart), std::end(kImperialThreadChart),
                                       [&](std::string_view line) { return Fields(line, ' ') == fields; });
        EXPECT_TRUE(found) << fields[0] << " " << fields[1];
    }
}

// The limits nest as the thread form requires: basic pitch diameter D - 0.649519 P; class 3A at
// basic size, 2A below it by the allowance; min < max within each diameter; the minor diameter
// below the pitch diameter.
TEST(ImperialThreadChart, LimitsNestAroundTheBasicProfile) {
    for (std::string_view line : kImperialThreadChart) {
        SCOPED_TRACE(std::string(line));
        const auto fields = Fields(line, ' ');
        // The nine fields are size, class, major basic, max and min, pitch basic, max and min, and
        // minor max.
        ASSERT_EQ(fields.size(), 9u);
        std::vector<double> d;
        for (std::size_t i = 2; i < fields.size(); ++i) {
            // Six characters, as in 0.0600, means one leading digit and four decimals.
            EXPECT_EQ(fields[i].size(), 6u);  // four decimals
            d.push_back(std::stod(fields[i]));
        }
        const double majorBasic = d[0], majorMax = d[1], majorMin = d[2];
        const double pitchBasic = d[3], pitchMax = d[4], pitchMin = d[5], minorMax = d[6];
        // For "1/4-20" the pitch is 0.05, so the basic pitch diameter is 0.25 − 0.649519 × 0.05 =
        // 0.2175.
        const double pitch = 1.0 / std::stoi(fields[0].substr(fields[0].find('-') + 1));
        EXPECT_NEAR(majorBasic, NominalInches(fields[0]), 0.00005);
        EXPECT_NEAR(pitchBasic, majorBasic - 0.649519 * pitch, 0.00005 + 1e-12);
        const double allowance = majorBasic - majorMax;
        if (fields[1] == "3A") {
            // This is an exact compare: a 3A major max must be written identical to the basic
            // size.
            EXPECT_EQ(allowance, 0);
        } else {
            EXPECT_GT(allowance, 0);
        }
        // The pitch max sits below basic by the same allowance within 0.0001; for 0-80 2A, 0.0600
        // − 0.0595 and 0.0519 − 0.0514 are both 0.0005.
        EXPECT_NEAR(pitchBasic - pitchMax, allowance, 0.0001 + 1e-12);
        EXPECT_LT(majorMin, majorMax);
        EXPECT_LT(pitchMin, pitchMax);
        EXPECT_LT(pitchMax, majorMin);
        EXPECT_LT(minorMax, pitchMin);
    }
}

TEST(MetricThreadChart, EighteenSizesWithTheirInchFigures) {
    ASSERT_EQ(std::size(kMetricThreadChart), 18u);
    EXPECT_EQ(kMetricThreadChart[0], "M1.6    1.6mm    0.063\"");
    double previous = 0;
    for (std::string_view line : kMetricThreadChart) {
        SCOPED_TRACE(std::string(line));
        const auto fields = Fields(line, ' ');
        ASSERT_EQ(fields.size(), 3u);
        const double millimetres = std::stod(fields[1]);
        // Dropping the leading M and the trailing "mm" makes the size name and the millimetre
        // column carry the same digits.
        EXPECT_EQ(fields[0].substr(1), fields[1].substr(0, fields[1].size() - 2));  // "M2.0" / "2.0mm"
        EXPECT_GT(millimetres, previous);
        // Thousandths of an inch, some cut short rather than rounded.
        EXPECT_NEAR(std::stod(fields[2]), millimetres / 25.4, 0.001);
        previous = millimetres;
    }
    EXPECT_TRUE(HasLine(kMetricThreadChart, "M22     22mm     0.866\""));
}

}  // namespace
