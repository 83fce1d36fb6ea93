#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The program's screenshot mode, run as a user would: one PNG per page, at 100 % and 200 %.
TEST(Screenshots, OnePicturePerPageAtEachScale) {
    // The build puts the program at src/gui/kalvex beside the tests directory.
    QString program = qEnvironmentVariable("KALVEX_BIN");
    if (program.isEmpty()) program = QCoreApplication::applicationDirPath() + "/../src/gui/kalvex";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QSize normal;
    for (int scale : {1, 2}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess run;
        run.start(program, {"--screenshot", dir.path(), "--scale", QString::number(scale)});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        const QStringList pages = QDir(dir.path()).entryList({"page_*.png"}, QDir::Files, QDir::Name);
        ASSERT_EQ(pages.size(), 20);
        EXPECT_EQ(pages.front(), "page_00.png");
        EXPECT_EQ(pages.back(), "page_19.png");
        const QImage first(QDir(dir.path()).filePath(pages.front()));
        ASSERT_FALSE(first.isNull());
        if (scale == 1) {
            normal = first.size();
            EXPECT_EQ(normal.width(), 959);
            EXPECT_GT(normal.height(), 757);  // the client area and the menu bar
        } else {
            EXPECT_EQ(first.size(), normal * 2);
        }
    }
}

}  // namespace
