// The potential picture's equipotential lines (marching squares over the sampled grid).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gui/designer/field_picture.hpp"

namespace {

TEST(FieldContours, FollowALinearRampAndSkipHoles) {
    // Potential rising left to right, 0 to 1 over five columns: the 0.25 line is the column 1.
    constexpr int columns = 5;
    constexpr int rows = 4;
    std::vector<float> ramp;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) ramp.push_back(column / 4.0f);
    const std::vector<QLineF> lines = gui::Contours(ramp, columns, rows, {0.25f, 0.6f});
    double lengthAtQuarter = 0;
    double lengthAtSixTenths = 0;
    for (const QLineF& line : lines) {
        if (line.p1().x() == 1 && line.p2().x() == 1) lengthAtQuarter += line.length();
        if (std::abs(line.p1().x() - 2.4) < 1e-6 && std::abs(line.p2().x() - 2.4) < 1e-6) lengthAtSixTenths += line.length();
    }
    EXPECT_DOUBLE_EQ(lengthAtQuarter, rows - 1);
    EXPECT_NEAR(lengthAtSixTenths, rows - 1, 1e-9);
    EXPECT_EQ(lines.size(), 2U * (rows - 1));

    // A conductor's inside (not a number) leaves its cells without lines.
    ramp[1 * columns + 1] = NAN;
    EXPECT_EQ(gui::Contours(ramp, columns, rows, {0.25f}).size(), static_cast<std::size_t>(rows - 1 - 2));
}

}  // namespace
