// The program icon is drawn only when a size of it is asked for; what it then gives is the board
// drawn at that size, in every mode the toolkit asks for.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "gui/menus.hpp"

namespace {

TEST(ProgramIcon, GivesTheBoardAtEverySizeItLists) {
    const QIcon icon = gui::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 7);
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size, 1.0).toImage();
        ASSERT_EQ(image.size(), size);
        // The board's green fills the middle; the corners stay clear.
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() * 3 / 4).green(), 128) << size.width();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size.width();
    }
}

TEST(ProgramIcon, ServesSizesBetweenItsOwnAndOtherModes) {
    const QIcon icon = gui::ProgramIcon();
    // Between two drawn sizes, and larger than any, as an icon of pixmaps does.
    EXPECT_EQ(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(icon.pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    // At twice the density the pixmap has twice the pixels.
    const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(dense.size(), QSize(64, 64));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), QSize(32, 32));
    // Greyed: the board is no longer green.
    const QColor middle = disabled.pixelColor(16, 24);
    EXPECT_EQ(middle.red(), middle.green());
}

}  // namespace
