// The designer window through its real widgets: opened from the Tools menu, a structure picked,
// inputs typed, a target solved, a sweep plotted and exported, the geometry copied to the page.
#include <cmath>

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/menu.hpp"
#include "design/synthesis.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/view/svg_picture.hpp"
#include "desktop_fixture.hpp"

namespace {

class DesignerWindowTest : public gui_testing::DesktopTest {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }  // QSettings away from the user's

    gui::DesignerWindow& Open() {
        QAction* action = nullptr;
        for (QAction* candidate : desktop->mainWindow()->menuBar()->findChildren<QAction*>())
            if (candidate->data().toString() == app::kDesignerCommand) action = candidate;
        EXPECT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+D"));
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        gui::DesignerWindow* designer = desktop->designer();
        EXPECT_NE(designer, nullptr);
        EXPECT_TRUE(designer->isVisible());
        return *designer;
    }
    template <typename T>
    T* Child(gui::DesignerWindow& designer, const QString& name) {
        T* child = designer.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    void TypeInto(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void Pick(QComboBox* combo, const QString& data) {
        const int index = combo->findData(data);
        ASSERT_GE(index, 0) << data.toStdString();
        combo->setCurrentIndex(index);
    }
};

TEST_F(DesignerWindowTest, PickTypeSolveSweepAndExport) {
    gui::DesignerWindow& designer = Open();
    Pick(Child<QComboBox>(designer, "structure"), "edge-coupled-stripline");
    const auto* picture = Child<gui::SvgPicture>(designer, "picture");
    EXPECT_EQ(picture->picture().toStdString(), std::string(design::FindStructure("edge-coupled-stripline")->picture));
    EXPECT_TRUE(picture->drawn());

    // Typed inputs reach the results at once.
    TypeInto(Child<QLineEdit>(designer, "input:height"), "30");
    TypeInto(Child<QLineEdit>(designer, "input:width"), "5");
    design::Inputs expected(*design::FindStructure("edge-coupled-stripline"), design::Units::Imperial);
    expected.set("height", 30);
    expected.set("width", 5);
    EXPECT_EQ(designer.inputs().values(), expected.values());
    const double zdiff = design::Analyze(expected).results[*expected.structure().result("zdiff")];
    EXPECT_EQ(Child<QLabel>(designer, "result:zdiff")->text(), QString::number(zdiff, 'g', 6) + " ohms");

    // Solve the spacing for 100 ohms: the spacing field takes the solution, Zdiff shows 100.
    Pick(Child<QComboBox>(designer, "targetResult"), "zdiff");
    Pick(Child<QComboBox>(designer, "solveFor"), "spacing");
    TypeInto(Child<QLineEdit>(designer, "targetValue"), "100");
    QTest::mouseClick(Child<QPushButton>(designer, "solve"), Qt::LeftButton);
    const design::Synthesis synthesis = design::Synthesize(expected, {"zdiff", 100, "spacing"});
    ASSERT_EQ(synthesis.status, design::SynthesisStatus::Solved);
    EXPECT_EQ(Child<QLineEdit>(designer, "input:spacing")->text().toDouble(), synthesis.unknown);
    EXPECT_TRUE(Child<QLabel>(designer, "solveStatus")->text().startsWith("Solved"));
    EXPECT_EQ(Child<QLabel>(designer, "result:zdiff")->text(), "100 ohms");

    // A 1000-point sweep of the width against Zdiff, plotted point by point.
    Pick(Child<QComboBox>(designer, "sweepInput"), "width");
    Pick(Child<QComboBox>(designer, "sweepResult"), "zdiff");
    TypeInto(Child<QLineEdit>(designer, "sweepFrom"), "1");
    TypeInto(Child<QLineEdit>(designer, "sweepTo"), "40");
    auto* points = Child<QSpinBox>(designer, "sweepPoints");
    points->selectAll();
    QTest::keyClicks(points, "1000");
    ASSERT_EQ(designer.sweep().x.size(), 1000U);
    expected.set("spacing", synthesis.unknown);
    const design::Sweep sweep = design::RunSweep(expected, {"width", 1, 40, 1000, design::Spacing::Linear, {"zdiff"}});
    EXPECT_EQ(designer.sweep().values, sweep.values);
    auto* line = qobject_cast<QLineSeries*>(designer.plot()->chart()->series().front());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 1000);
    EXPECT_EQ(line->at(999), QPointF(40, sweep.value(999, 0)));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(designer.exportCsv(dir.filePath("sweep.csv")));
    ASSERT_TRUE(designer.exportPng(dir.filePath("plot.png")));
    ASSERT_TRUE(designer.exportSvg(dir.filePath("plot.svg")));
    QFile csv(dir.filePath("sweep.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines[0], "width (mils),zdiff (ohms),restrictions,invalid");
    EXPECT_EQ(lines[1].split(',')[1].toDouble(), sweep.value(0, 0));
    EXPECT_FALSE(QImage(dir.filePath("plot.png")).isNull());
    QFile svg(dir.filePath("plot.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST_F(DesignerWindowTest, FlagsRestrictionsAndRefusedInputs) {
    gui::DesignerWindow& designer = Open();
    Pick(Child<QComboBox>(designer, "structure"), "stripline");
    // The default sweep of the width (1.25 to 20 mils) leaves W >= 5 mils at its start and
    // Zo >= 40 ohms towards its end: two red runs.
    const QList<QAbstractSeries*> series = designer.plot()->chart()->series();
    ASSERT_EQ(series.size(), 3);
    const auto* below = qobject_cast<QLineSeries*>(series[1]);
    const auto* above = qobject_cast<QLineSeries*>(series[2]);
    ASSERT_TRUE(below && above && below->count() > 0 && above->count() > 0);
    EXPECT_LT(below->at(below->count() - 1).x(), 5);
    EXPECT_GT(above->at(0).x(), 5);
    EXPECT_EQ(above->at(above->count() - 1).x(), 20);
    TypeInto(Child<QLineEdit>(designer, "input:width"), "30");  // outside 5 to 15 mils
    EXPECT_TRUE(Child<QLabel>(designer, "restrictions")->text().contains("5 mils <= W <= 15 mils"));
    TypeInto(Child<QLineEdit>(designer, "input:width"), "abc");
    EXPECT_EQ(Child<QLabel>(designer, "restrictions")->text(), "width is not a number");
    EXPECT_EQ(Child<QLabel>(designer, "result:zo")->text(), "-");
}

// The designer follows the main window's units; "Copy to page" types the geometry into the
// matching page, which solves to the designer's result.
TEST_F(DesignerWindowTest, CopiesASolvedGeometryToTheMetricPage) {
    desktop->mainView().gestures().Pick(*desktop->form().FindAs<form::RadioGroup>("RadioGroup6"), 1);
    gui::DesignerWindow& designer = Open();
    EXPECT_EQ(designer.inputs().units(), design::Units::Metric);
    Pick(Child<QComboBox>(designer, "structure"), "microstrip");
    TypeInto(Child<QLineEdit>(designer, "input:height"), "0.1");
    TypeInto(Child<QLineEdit>(designer, "targetValue"), "50");
    QTest::mouseClick(Child<QPushButton>(designer, "solve"), Qt::LeftButton);
    ASSERT_TRUE(Child<QLabel>(designer, "solveStatus")->text().startsWith("Solved"));
    QTest::mouseClick(Child<QPushButton>(designer, "copyToPage"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(designer, "solveStatus")->text(), "Copied to the main window's page.");
    EXPECT_EQ(desktop->form().currentPageNumber(), 7);
    // The width whole: the page's width field has no typing limit.
    const double width = Child<QLineEdit>(designer, "input:width")->text().toDouble();
    EXPECT_NEAR(Text("Edit67").toDouble(), width, 1e-6 * width);
    EXPECT_EQ(Text("Edit68"), "0.1");
    EXPECT_NEAR(Text("Edit70").split(' ').front().toDouble(), 50, 1e-3);
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(DesignerWindowTest, RemembersItsGeometry) {
    gui::DesignerWindow& designer = Open();
    designer.resize(1111, 777);
    designer.close();
    gui::DesignerWindow again({}, nullptr);
    EXPECT_EQ(again.size(), QSize(1111, 777));
}

}  // namespace
