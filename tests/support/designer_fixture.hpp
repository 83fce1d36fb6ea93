#pragma once

// A designer window for tests of its panels: shown, its settings kept away from the user's, its
// unit system the test's to set (as the main window's would be), its children found by name.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include "design/structures.hpp"
#include "gui/designer/designer_window.hpp"

class DesignerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    DesignerFixture() : window({[this] { return units; }, {}}, nullptr) { window.show(); }

    template <typename T>
    T* Child(const QString& name) {
        T* child = window.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    void TypeInto(const QString& name, const QString& text) {
        QLineEdit* field = Child<QLineEdit>(name);
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    calc::UnitSystem units = calc::UnitSystem::Imperial;  // the main window's, as the designer follows it
    gui::DesignerWindow window;
};
