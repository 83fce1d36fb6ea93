// The tab strip arranges its tabs once for a width and a font, and again when either changes.
#include <gtest/gtest.h>

#include <QFont>

#include "gui/view/tab_strip.hpp"

namespace {

TEST(TabStrip, ArrangesAgainForANewWidthOrFont) {
    gui::TabStrip strip(nullptr);
    strip.resize(400, 300);
    strip.setTabs({"Conductor", "Via current", "Fusing", "Impedance", "Differential pairs", "Crosstalk"});
    const int rows = strip.rowCount();
    ASSERT_GE(rows, 1);
    const QRect first = strip.tabRect(0);

    // A larger font needs more rows for the same captions, with no change of size.
    QFont large = strip.font();
    large.setPixelSize(3 * QFontInfo(large).pixelSize());
    strip.setFont(large);
    EXPECT_GT(strip.rowCount(), rows);
    EXPECT_GT(strip.tabRect(0).height(), first.height());

    // Back to the old font and twice the width: every tab fits on fewer rows.
    strip.setFont(QFont());
    strip.resize(800, 300);
    EXPECT_LE(strip.rowCount(), rows);
    EXPECT_EQ(strip.tabRect(5).right(), 800 - 3);  // the last row reaches the strip's edge
}

}  // namespace
