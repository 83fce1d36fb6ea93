// The potential picture: its equipotential lines (marching squares over the sampled grid), and
// the conductors drawn as they are, etched trapezoids and ground pours.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QImage>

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
        if (std::abs(line.p1().x() - 2.4) < 1e-6 && std::abs(line.p2().x() - 2.4) < 1e-6)
            lengthAtSixTenths += line.length();
    }
    EXPECT_DOUBLE_EQ(lengthAtQuarter, rows - 1);
    EXPECT_NEAR(lengthAtSixTenths, rows - 1, 1e-9);
    EXPECT_EQ(lines.size(), 2U * (rows - 1));

    // A conductor's inside (not a number) leaves its cells without lines.
    ramp[1 * columns + 1] = NAN;
    EXPECT_EQ(gui::Contours(ramp, columns, rows, {0.25f}).size(), static_cast<std::size_t>(rows - 1 - 2));
}

// An etched line narrows towards its top on screen as in the section, and a pour shows in its
// own shade beside it.
TEST(FieldPictureDrawing, DrawsTrapezoidsAndPours) {
    gui::FieldPictureData data;
    data.extent = QRectF(0, 0, 10, 4);
    data.columns = 10;
    data.rows = 4;
    data.potential.assign(40, 0.5f);
    data.layers = {{0, 1, 4.6}, {1, 3, 3.0}};
    data.conductors.push_back({QPolygonF({QPointF(2, 1), QPointF(8, 1), QPointF(6, 2), QPointF(4, 2)}), false});
    data.conductors.push_back({QPolygonF(QRectF(8.5, 1, 1.5, 1)), true});
    gui::FieldPicture picture;
    picture.resize(640, 320);
    picture.setData(data);
    QImage image(picture.size(), QImage::Format_RGB32);
    picture.render(&image);

    const auto count = [&image](QRgb colour, int y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    };
    const QRgb line = qRgb(184, 115, 51), pour = qRgb(140, 88, 40);
    int top = -1, bottom = -1, pourPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (count(line, y) > 2) {
            if (top < 0) top = y;
            bottom = y;
        }
        pourPixels += count(pour, y);
    }
    ASSERT_GT(bottom, top + 10);
    // Foot 6 wide, top 2: a third, with a pixel or two of edge either way.
    const double ratio = static_cast<double>(count(line, top + 1)) / count(line, bottom - 1);
    EXPECT_NEAR(ratio, 1.0 / 3, 0.08) << count(line, top + 1) << " / " << count(line, bottom - 1);
    EXPECT_GT(pourPixels, 100);
}

}  // namespace
