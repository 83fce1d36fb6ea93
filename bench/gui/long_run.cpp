// A long run through the real widgets: random gestures a user could make (typing, Enter, radio
// buttons, combo boxes, check boxes, spinner arrows, sliders, buttons, links, tabs, menu commands,
// closing dialogs) sent as mouse and key events to the Qt widgets of the desktop program (the
// real main window and dialogs, offscreen), with the resident memory sampled from /proc/self/statm.
//
//     kalvex_long_run [--gestures 100000] [--every 10000] [--seed 1] [--clear-undo 1]
//
// Message boxes are recorded rather than shown (a modal box would wait for a click), and the
// records are emptied as the run goes, so that what grows is the program's, not the recorder's.

#include <malloc.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "form/fakes.hpp"
#include "gui/desktop.hpp"
#include "gui/view/style.hpp"
#include "gui/view/tab_strip.hpp"
#include "settings/registry_defaults.hpp"

namespace {

// Bytes the program holds on the heap: growth here is memory kept, not pages the allocator keeps.
long HeapKiB() { return static_cast<long>(::mallinfo2().uordblks / 1024); }

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

QString RandomText(std::mt19937& random) {
    static const char* const kTexts[] = {"",   "-0",   "1e308",    "1e-320", "nan",   "inf", ".",
                                         ",",  " 12 ", "\xCE\xA9", "abc",    "0",     "1",   "2.5",
                                         "10", "62",   "100",      "1000",   "0.001", "-5",  "12,5"};
    if (random() % 4 == 0) return QString::number(1 + random() % 500);
    return QString::fromUtf8(kTexts[random() % std::size(kTexts)]);
}

// One gesture on one widget, as mouse and key events; false when the widget takes none.
bool clearUndo = false;

bool Gesture(QWidget* widget, std::mt19937& random) {
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (field->isReadOnly()) return false;
        field->setFocus();
        field->selectAll();
        // Key by key; a character with no key of its own comes as the text of an unknown key.
        for (const QChar c : RandomText(random)) {
            if (c.unicode() < 128) QTest::keyClick(field, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (random() % 3 == 0) QTest::keyClick(field, Qt::Key_Return);
        // Every key typed stays in the field's undo history until the program writes the field;
        // clearing it shows what the rest of the program keeps.
        if (clearUndo && !field->isUndoAvailable()) return true;
        if (clearUndo) {
            const QSignalBlocker quiet(field);
            field->setText(field->text());
        }
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QTest::keyClick(combo, random() % 2 ? Qt::Key_Down : Qt::Key_Up);
        return true;
    }
    if (auto* strip = dynamic_cast<gui::TabStrip*>(widget)) {
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(static_cast<int>(random() % 20)).center());
        return true;
    }
    if (auto* slider = qobject_cast<QSlider*>(widget)) {
        static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
        QTest::keyClick(slider, kKeys[random() % 4]);
        return true;
    }
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget)) {
        QTest::mouseClick(widget, Qt::LeftButton);
        return true;
    }
    // A radio group (its buttons) or a spinner (its two arrows).
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled()) buttons.push_back(button);
    if (buttons.empty()) return false;
    QTest::mouseClick(buttons[random() % buttons.size()], Qt::LeftButton);
    return true;
}

bool TakesGestures(const form::Control& control) {
    using K = form::Kind;
    switch (control.kind()) {
        case K::Edit:
        case K::RadioGroup:
        case K::ComboBox:
        case K::CheckBox:
        case K::UpDown:
        case K::TrackBar:
        case K::Button:
        case K::TabControl: return true;
        case K::Label: return static_cast<bool>(static_cast<const form::Label&>(control).onClick);
        case K::Image: return static_cast<bool>(static_cast<const form::Image&>(control).onClick);
        default: return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    long gestures = 100000;
    long every = 10000;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--gestures")) gestures = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--every")) every = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = static_cast<unsigned>(std::atol(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--clear-undo")) clearUndo = std::atoi(argv[i + 1]) != 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::SetUpApplication(app);

    form::FakeServices fakes;
    fakes.InstallSettings(settings::kDefaultValues);
    gui::Desktop desktop(fakes.services(), form::DecimalStyle::Point());
    desktop.onExit = [] {};
    desktop.Start();
    QApplication::processEvents();

    // The menu commands, but the two that end the program.
    std::vector<QAction*> commands;
    for (QAction* action : desktop.mainWindow()->findChildren<QAction*>()) {
        const QString handler = action->data().toString();
        if (!handler.isEmpty() && handler != "Exit1Click" && handler != "Exit3Click") commands.push_back(action);
    }

    std::mt19937 random(seed);
    const auto start = std::chrono::steady_clock::now();
    std::printf("gestures  resident KiB  heap KiB  seconds\n%8d  %12ld  %8ld  %7.1f\n", 0, ResidentKiB(), HeapKiB(),
                0.0);
    long done = 0;
    long told = 0;        // message boxes the gestures brought up
    std::set<int> pages;  // pages visited
    while (done < gestures) {
        const unsigned kind = random() % 100;
        if (kind < 4 && !commands.empty()) {
            commands[random() % commands.size()]->trigger();
        } else if (kind < 7) {
            // The close box of a dialog that is up.
            for (form::Window* window : desktop.program().windows()) {
                if (window == &desktop.form() || !window->shown()) continue;
                if (gui::WindowView* view = desktop.view(window->name())) view->top()->close();
                break;
            }
        } else {
            std::vector<QWidget*> reachable;
            for (form::Window* window : desktop.program().windows()) {
                gui::WindowView* view = desktop.view(window->name());
                if (!view || !window->shown()) continue;
                for (const form::Control* control : window->controls()) {
                    // The install dialog's "Run " ends the program.
                    if (window->name() == "TForm8" && control->name() == "Button1") continue;
                    if (!TakesGestures(*control) || !control->interactive()) continue;
                    QWidget* widget = view->widget(control->name());
                    if (widget && widget->isVisible() && widget->isEnabled()) reachable.push_back(widget);
                }
            }
            if (reachable.empty() || !Gesture(reachable[random() % reachable.size()], random)) continue;
        }
        QApplication::processEvents();
        told += static_cast<long>(fakes.messages.shown.size());
        pages.insert(desktop.form().currentPageNumber());
        fakes.messages.shown.clear();
        fakes.shell.opened.clear();
        if (++done % every == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%8ld  %12ld  %8ld  %7.1f\n", done, ResidentKiB(), HeapKiB(), seconds);
            std::fflush(stdout);
        }
    }
    std::printf("%ld message boxes, %zu pages visited\n", told, pages.size());
    return 0;
}
