// The yardstick of the start-up benchmark: a bare Qt Widgets window of the main window's size
// and about as many widgets, built the plain way (20 group boxes of 20 labels and 20 fields each,
// one of them shown, under a 20-tab bar, and a status bar).
//
//     kalvex_bare_window [--first-frame]
#include <cstring>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabBar>

#include "gui/first_frame.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* client = new QWidget;
    auto* tabs = new QTabBar(client);
    tabs->setGeometry(4, 4, 951, 24);
    constexpr int kBoxes = 20;
    constexpr int kRows = 20;
    for (int box = 0; box < kBoxes; ++box) {
        tabs->addTab(QStringLiteral("Page %1").arg(box + 1));
        auto* group = new QGroupBox(QStringLiteral("Group %1").arg(box + 1), client);
        group->setGeometry(8, 32, 620, 660);
        for (int row = 0; row < kRows; ++row) {
            auto* label = new QLabel(QStringLiteral("Input %1").arg(row + 1), group);
            label->setGeometry(12, 24 + row * 31, 180, 22);
            auto* field = new QLineEdit(QString::number(row * 1.5), group);
            field->setGeometry(200, 24 + row * 31, 120, 22);
        }
        group->setVisible(box == 0);
    }
    window.setCentralWidget(client);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setFixedSize(959, 757);
    if (argc > 1 && !std::strcmp(argv[1], "--first-frame")) gui::ExitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
