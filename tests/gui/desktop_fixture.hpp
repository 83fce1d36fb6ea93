#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "form/fakes.hpp"
#include "gui/desktop.hpp"
#include "gui/qt_services.hpp"
#include "gui/view/tab_strip.hpp"
#include "settings/registry_defaults.hpp"

namespace gui_testing {

// Answers every message box as soon as it is up, noting its caption and text: the real modal
// boxes run, the test does not block.
class BoxAnswerer {
public:
    struct Box {
        QString title;
        QString text;
    };

    BoxAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle(), box->text()});
                box->done(answer);
            }
        });
        timer_.start();
    }
    std::vector<Box> Take() {
        std::vector<Box> taken;
        taken.swap(boxes);
        return taken;
    }
    std::vector<Box> boxes;
    // How every box is answered: Ok, or Yes or No to a question.
    QMessageBox::StandardButton answer = QMessageBox::Ok;

private:
    QTimer timer_;
};

// The desktop program over in-memory settings holding the installed defaults, started and shown.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.InstallSettings(settings::kDefaultValues);
        desktop = std::make_unique<gui::Desktop>(fakes.servicesWith(messages), form::DecimalStyle::Point());
        desktop->onExit = [this] { exited = true; };
        desktop->Start();
        desktop->mainWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->mainWindow()));
    }
    void TearDown() override { desktop.reset(); }

    QWidget* Widget(const std::string& name) {
        QWidget* widget = desktop->mainView().widget(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Field(const std::string& name) { return qobject_cast<QLineEdit*>(Widget(name)); }
    QString Text(const std::string& name) { return Field(name)->text(); }

    void ClickTab(int index) {
        auto* strip = static_cast<gui::TabStrip*>(Widget("TabControl1"));
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
    }
    // Replaces the field's text by typing, as a user does after selecting it all.
    void Type(const std::string& name, const QString& text) {
        QLineEdit* field = Field(name);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void Enter(const std::string& name) { QTest::keyClick(Field(name), Qt::Key_Return); }

    BoxAnswerer boxes;
    gui::QtMessages messages{{[this] { return desktop ? static_cast<QWidget*>(desktop->mainWindow()) : nullptr; },
                              [this] {
                                  if (desktop) desktop->SyncAll();
                              }}};
    form::FakeServices fakes;  // their message boxes are unused: the real ones come up
    std::unique_ptr<gui::Desktop> desktop;
    bool exited = false;
};

}  // namespace gui_testing
