// The sweep's CSV table: fields that hold a separator are quoted, so every row keeps the header's
// columns, whatever a point's restrictions and reasons say.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/structures.hpp"
#include "design/sweep.hpp"
#include "design/sweep_csv.hpp"

namespace {

TEST(SweepCsv, QuotesFieldsThatHoldASeparator) {
    struct Case {
        const char* text;
        const char* field;
    };
    for (const Case& c : {Case{"", ""}, Case{"zo (ohms)", "zo (ohms)"}, Case{"a,b", "\"a,b\""},
                          Case{"say \"no\"", "\"say \"\"no\"\"\""}, Case{"two\nlines", "\"two\nlines\""}})
        EXPECT_EQ(design::CsvField(c.text), c.field) << c.text;
}

// Splits CSV text into rows of fields, quotes honoured.
std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') rows.back().back() += csv[++i];
        else if (c == '"') quoted = !quoted;
        else if (!quoted && c == ',') rows.back().emplace_back();
        else if (!quoted && c == '\n') rows.emplace_back(1);
        else rows.back().back() += c;
    }
    rows.pop_back();  // after the last line break
    return rows;
}

// Widths down to below zero: points refused with a reason, others outside the restrictions.
TEST(SweepCsv, EveryRowHasTheHeadersColumns) {
    const design::Inputs inputs(*design::FindStructure("microstrip"), calc::UnitSystem::Imperial);
    const design::Sweep sweep = design::RunSweep(inputs, {"width", -10, 400, 41, design::Spacing::Linear, {}});
    ASSERT_TRUE(sweep.ok()) << sweep.error;
    const auto rows = Rows(design::SweepCsv(inputs, sweep, [](double value) { return std::to_string(value); }));
    ASSERT_EQ(rows.size(), sweep.x.size() + 1);
    EXPECT_EQ(rows.front().front(), "width (mils)");
    EXPECT_EQ(rows.front().back(), "invalid");
    bool refused = false;
    for (std::size_t point = 0; point < sweep.x.size(); ++point) {
        const std::vector<std::string>& row = rows[point + 1];
        ASSERT_EQ(row.size(), rows.front().size()) << "point " << point;
        EXPECT_EQ(row.back(), sweep.invalid[point]);
        refused |= !sweep.invalid[point].empty();
        // A value with no answer is left empty, never "nan".
        for (std::size_t column = 0; column < sweep.results.size(); ++column)
            EXPECT_EQ(row[column + 1].empty(), !std::isfinite(sweep.value(point, column)));
    }
    EXPECT_TRUE(refused);
}

}  // namespace
