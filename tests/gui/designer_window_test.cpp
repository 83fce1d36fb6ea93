// The designer window through its real widgets: opened from the Tools menu, a structure picked,
// inputs typed, a target solved, a sweep plotted and exported, the geometry copied to the page.
#include <cmath>

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXmlStreamReader>

#include "app/menu.hpp"
#include "design/synthesis.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/view/picture_source.hpp"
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
    double Input(gui::DesignerWindow& designer, std::string_view id) { return designer.inputs().get(id).value_or(NAN); }
    // A main-window gesture, as the user makes it.
    void PickOnBoard(const char* list, int item) {
        desktop->mainView().gestures().Pick(*desktop->form().FindAs<form::RadioGroup>(list), item);
    }
    void TypeOnBoard(const char* field, const std::string& text) {
        desktop->mainView().gestures().Type(*desktop->form().FindAs<form::Edit>(field), text);
    }
    std::string Stored(const std::string& name) { return fakes.settings.values[name]; }
    void Sweep(gui::DesignerWindow& designer, const QString& input, const QString& result, const QString& from,
               const QString& to) {
        Pick(Child<QComboBox>(designer, "sweepInput"), input);
        Pick(Child<QComboBox>(designer, "sweepResult"), result);
        TypeInto(Child<QLineEdit>(designer, "sweepFrom"), from);
        TypeInto(Child<QLineEdit>(designer, "sweepTo"), to);
    }
    QStringList CsvLines(gui::DesignerWindow& designer, const QString& path) {
        EXPECT_TRUE(designer.exportCsv(path));
        QFile csv(path);
        EXPECT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
        return QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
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
    design::Inputs expected = designer.inputs();
    EXPECT_EQ(Input(designer, "height"), 30);
    EXPECT_EQ(Input(designer, "width"), 5);
    const double zdiff = design::Analyze(expected).results[*expected.structure().result("zdiff")];
    auto* shownZdiff = Child<QLabel>(designer, "result:zdiff");
    EXPECT_EQ(shownZdiff->text(), QString::number(zdiff, 'g', 6) + " ohms");
    QTest::keySequence(shownZdiff, QKeySequence::Copy);  // the whole value, not the six digits shown
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::number(zdiff, 'g', QLocale::FloatingPointShortest));

    // Solve the spacing for 100 ohms: the field shows the solution to the digits that give
    // 100 ohms as shown, keeps (and copies) the whole value, and Zdiff shows 100.
    Pick(Child<QComboBox>(designer, "targetResult"), "zdiff");
    Pick(Child<QComboBox>(designer, "solveFor"), "spacing");
    TypeInto(Child<QLineEdit>(designer, "targetValue"), "100");
    QTest::mouseClick(Child<QPushButton>(designer, "solve"), Qt::LeftButton);
    const design::Synthesis synthesis = design::Synthesize(expected, {"zdiff", 100, "spacing"});
    ASSERT_EQ(synthesis.status, design::SynthesisStatus::Solved);
    auto* spacing = Child<QLineEdit>(designer, "input:spacing");
    EXPECT_EQ(Input(designer, "spacing"), synthesis.unknown);
    EXPECT_LT(spacing->text().size(), 10) << spacing->text().toStdString();
    EXPECT_NEAR(spacing->text().toDouble(), synthesis.unknown, 1e-3 * synthesis.unknown);
    EXPECT_TRUE(Child<QLabel>(designer, "solveStatus")->text().startsWith("Solved"));
    EXPECT_EQ(Child<QLabel>(designer, "result:zdiff")->text(), "100 ohms");
    spacing->setFocus();
    spacing->selectAll();
    QTest::keySequence(spacing, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toDouble(), synthesis.unknown);
    // Typing over it is an ordinary value again.
    TypeInto(spacing, spacing->text());
    EXPECT_EQ(Input(designer, "spacing"), synthesis.unknown);  // the very text shown: still the whole value
    TypeInto(spacing, "7");
    EXPECT_EQ(Input(designer, "spacing"), 7);
    TypeInto(spacing, QString::number(synthesis.unknown, 'g', 17));

    // A 1000-point sweep of the width against Zdiff, plotted point by point from its "from".
    Sweep(designer, "width", "zdiff", "1", "40");
    auto* points = Child<QSpinBox>(designer, "sweepPoints");
    points->selectAll();
    QTest::keyClicks(points, "1000");
    ASSERT_EQ(designer.sweep().x.size(), 1000U);
    expected = designer.inputs();
    const design::Sweep sweep = design::RunSweep(expected, {"width", 1, 40, 1000, design::Spacing::Linear, {"zdiff"}});
    EXPECT_EQ(designer.sweep().values, sweep.values);
    QChart* chart = designer.plot()->chart();
    auto* line = qobject_cast<QLineSeries*>(chart->series().front());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 1000);
    EXPECT_EQ(line->at(999), QPointF(40, sweep.value(999, 0)));
    auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->min(), 1);
    EXPECT_EQ(x->max(), 40);
    EXPECT_GE((x->max() - x->min()) / x->tickInterval(), 4);  // ticks at round values, enough to read
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    EXPECT_GE(y->tickCount(), 4);

    // The design point is marked, and the plot reads out the value under the mouse.
    QScatterSeries* point = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (series->name() == "design point") point = qobject_cast<QScatterSeries*>(series);
    ASSERT_TRUE(point && point->count() == 1);
    EXPECT_EQ(point->at(0).x(), 5);
    EXPECT_NEAR(point->at(0).y(), 100, 1e-6);
    const QPointF atTen = chart->mapToPosition({10, 0}, line);
    const QPoint viewport = designer.plot()->mapFromScene(chart->mapToScene(atTen));
    QMouseEvent move(QEvent::MouseMove, viewport, designer.plot()->viewport()->mapToGlobal(viewport), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(designer.plot()->viewport(), &move);
    const QString readout = Child<QLabel>(designer, "readout")->text();
    EXPECT_TRUE(readout.startsWith("width = ")) << readout.toStdString();
    EXPECT_TRUE(readout.contains("Zdifferential = ")) << readout.toStdString();
    EXPECT_EQ(designer.readoutAt({0, 0}), "");  // outside the plot area

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // CSV: every number in the shortest text that reads back exactly.
    const QStringList lines = CsvLines(designer, dir.filePath("sweep.csv"));
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines[0], "width (mils),zdiff (ohms),restrictions,invalid");
    for (qsizetype row = 1; row < lines.size(); ++row) {
        const QStringList cells = lines[row].split(',');
        const auto at = static_cast<std::size_t>(row - 1);
        EXPECT_EQ(cells[0], QString::number(sweep.x[at], 'g', QLocale::FloatingPointShortest));
        EXPECT_EQ(cells[1].toDouble(), sweep.value(at, 0)) << cells[1].toStdString();
        EXPECT_EQ(cells[1], QString::number(sweep.value(at, 0), 'g', QLocale::FloatingPointShortest));
    }
    EXPECT_EQ(lines[4].split(',')[0], QString::number(1 + 39.0 * 3 / 999, 'g', QLocale::FloatingPointShortest));

    // PNG at least the plot's size times the screen's pixel ratio; SVG well-formed XML.
    ASSERT_TRUE(designer.exportPng(dir.filePath("plot.png")));
    const QImage png(dir.filePath("plot.png"));
    EXPECT_GE(png.width(), designer.plot()->width() * designer.plot()->devicePixelRatioF());
    EXPECT_GE(png.width(), 1600);
    ASSERT_TRUE(designer.exportSvg(dir.filePath("plot.svg")));
    QFile svg(dir.filePath("plot.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QString title;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"title") title = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_EQ(title, "Impedance & Current Designer");
    EXPECT_TRUE(QSvgRenderer(dir.filePath("plot.svg")).isValid());
}

// A name typed without an extension in the export dialog gets the one of the file type.
TEST_F(DesignerWindowTest, ExportsGetTheirExtension) {
    gui::DesignerWindow& designer = Open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The dialog answered as soon as it is up: the name typed without an extension.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&dir] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->selectFile(dir.filePath(QString("plot")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start();
    for (const char* button : {"exportCsv", "exportSvg", "exportPng"})
        QTest::mouseClick(Child<QPushButton>(designer, button), Qt::LeftButton);
    answer.stop();
    for (const char* name : {"plot.csv", "plot.svg", "plot.png"})
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
    EXPECT_FALSE(QFile::exists(dir.filePath("plot")));
    EXPECT_TRUE(Child<QLabel>(designer, "solveStatus")->text().startsWith("Exported "));
}

TEST_F(DesignerWindowTest, FlagsRestrictionsAndRefusedInputs) {
    gui::DesignerWindow& designer = Open();
    Pick(Child<QComboBox>(designer, "structure"), "stripline");
    TypeInto(Child<QLineEdit>(designer, "input:width"), "5");
    // A sweep of the width from 1.25 to 20 mils leaves W >= 5 mils at its start and Zo >= 40 ohms
    // towards its end: two red runs.
    Sweep(designer, "width", "zo", "1.25", "20");
    QList<QLineSeries*> runs;
    for (QAbstractSeries* series : designer.plot()->chart()->series())
        if (series->name() == "outside the formula's restrictions") runs << qobject_cast<QLineSeries*>(series);
    ASSERT_EQ(runs.size(), 2);
    const QLineSeries* below = runs[0];
    const QLineSeries* above = runs[1];
    ASSERT_TRUE(below->count() > 0 && above->count() > 0);
    EXPECT_LT(below->at(below->count() - 1).x(), 5);
    EXPECT_GT(above->at(0).x(), 5);
    EXPECT_EQ(above->at(above->count() - 1).x(), 20);
    TypeInto(Child<QLineEdit>(designer, "input:width"), "30");  // outside 5 to 15 mils
    EXPECT_TRUE(Child<QLabel>(designer, "restrictions")->text().contains("5 mils <= W <= 15 mils"));
    TypeInto(Child<QLineEdit>(designer, "input:width"), "abc");
    EXPECT_EQ(Child<QLabel>(designer, "restrictions")->text(), "width is not a number");
    EXPECT_EQ(Child<QLabel>(designer, "result:zo")->text(), "-");
}

// Wide broadside conductors drive the formula's logarithm below zero: no impedance is shown as a
// number, neither for the design nor along the sweep nor in the CSV.
TEST_F(DesignerWindowTest, AnImpedanceThatIsNotPositiveIsNoAnswer) {
    gui::DesignerWindow& designer = Open();
    Pick(Child<QComboBox>(designer, "structure"), "broadside-coupled-shielded");
    TypeInto(Child<QLineEdit>(designer, "input:width"), "60");
    auto* zdiff = Child<QLabel>(designer, "result:zdiff");
    EXPECT_EQ(zdiff->text(), "Error");
    EXPECT_TRUE(zdiff->styleSheet().contains("#c00000"));
    EXPECT_TRUE(Child<QLabel>(designer, "restrictions")->text().contains("Zdiff has no answer here"));

    Sweep(designer, "width", "zdiff", "5", "60");
    QChart* chart = designer.plot()->chart();
    auto* line = qobject_cast<QLineSeries*>(chart->series().front());
    ASSERT_GT(line->count(), 0);
    for (const QPointF& point : line->points()) EXPECT_GT(point.y(), 0);
    QScatterSeries* marks = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (series->name() == "no answer") marks = qobject_cast<QScatterSeries*>(series);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->count() + line->count(), 200);
    EXPECT_GT(marks->count(), 0);
    EXPECT_EQ(qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front())->min(), 0);  // no impedance below 0
    EXPECT_TRUE(Child<QLabel>(designer, "sweepNote")->text().contains("have no answer"));

    QTemporaryDir dir;
    const QStringList lines = CsvLines(designer, dir.filePath("sweep.csv"));
    int unanswered = 0;
    for (qsizetype row = 1; row < lines.size(); ++row) {
        const QStringList cells = lines[row].split(',');
        ASSERT_EQ(cells.size(), 4);
        if (!cells[1].isEmpty()) continue;
        ++unanswered;
        EXPECT_TRUE(cells[3].startsWith("Zdiff has no answer here")) << cells[3].toStdString();
    }
    EXPECT_EQ(unanswered, marks->count());
}

// The designer starts from the board, keeps the inputs structures share, and converts them on a
// unit switch in the main window.
TEST_F(DesignerWindowTest, KeepsYourWork) {
    PickOnBoard("RadioGroup4", 4);  // 2oz
    TypeOnBoard("Edit7", "4.2");
    TypeOnBoard("Edit1", "30");
    gui::DesignerWindow& designer = Open();
    Pick(Child<QComboBox>(designer, "structure"), "microstrip");
    EXPECT_EQ(Input(designer, "thickness"), 2.8);
    EXPECT_EQ(Input(designer, "plating"), desktop->form().CopperThickness().plating);
    EXPECT_EQ(Input(designer, "er"), 4.2);
    TypeInto(Child<QLineEdit>(designer, "input:width"), "7.5");
    TypeInto(Child<QLineEdit>(designer, "input:height"), "12");
    Sweep(designer, "width", "zo", "2", "20");

    Pick(Child<QComboBox>(designer, "structure"), "conductor");  // has no Er, nor the height
    EXPECT_EQ(Input(designer, "width"), 7.5);
    EXPECT_EQ(Input(designer, "rise"), 30);  // the board's, as no structure had it before
    Pick(Child<QComboBox>(designer, "structure"), "edge-coupled-stripline");
    EXPECT_EQ(Input(designer, "width"), 7.5);
    EXPECT_EQ(Input(designer, "height"), 12);
    EXPECT_EQ(Input(designer, "thickness"), 2.8);
    EXPECT_EQ(Input(designer, "er"), 4.2);
    EXPECT_EQ(Child<QComboBox>(designer, "sweepInput")->currentData(), "width");
    EXPECT_EQ(Child<QLineEdit>(designer, "sweepFrom")->text(), "2");
    TypeInto(Child<QLineEdit>(designer, "input:spacing"), "abc");

    PickOnBoard("RadioGroup6", 1);  // Metric, with the designer open
    EXPECT_EQ(designer.inputs().units(), calc::UnitSystem::Metric);
    EXPECT_EQ(Input(designer, "width"), 0.1905);
    EXPECT_EQ(Input(designer, "height"), 0.3048);
    EXPECT_EQ(Input(designer, "thickness"), 0.07);  // 2oz, as the metric list has it
    EXPECT_EQ(Input(designer, "er"), 4.2);
    EXPECT_EQ(Child<QLineEdit>(designer, "input:width")->text(), "0.1905");
    EXPECT_EQ(Child<QLineEdit>(designer, "input:spacing")->text(), "abc");
    EXPECT_EQ(Child<QLineEdit>(designer, "sweepFrom")->text(), "0.0508");
    EXPECT_EQ(Child<QLineEdit>(designer, "sweepTo")->text(), "0.508");
    EXPECT_EQ(designer.sweep().x.front(), 0.0508);
}

// "Copy to page" never changes what every page shares without asking.
TEST_F(DesignerWindowTest, CopyToPageAsksBeforeChangingTheBoard) {
    PickOnBoard("RadioGroup4", 4);  // 2oz
    ASSERT_EQ(Stored("Base_Weight"), "4");
    gui::DesignerWindow& designer = Open();
    Pick(Child<QComboBox>(designer, "structure"), "stripline");
    auto* status = Child<QLabel>(designer, "solveStatus");
    auto* copy = Child<QPushButton>(designer, "copyToPage");

    // Nothing shared differs: no question.
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_EQ(status->text(), "Copied to the main window's page.");

    // Another list weight: asked; No leaves the board as it was.
    TypeInto(Child<QLineEdit>(designer, "input:thickness"), "1.4");
    TypeInto(Child<QLineEdit>(designer, "input:width"), "6");
    boxes.answer = QMessageBox::No;
    QTest::mouseClick(copy, Qt::LeftButton);
    std::vector<gui_testing::BoxAnswerer::Box> asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(asked[0].text.contains("Base copper from 2oz to 1oz")) << asked[0].text.toStdString();
    EXPECT_EQ(desktop->form().baseCopperList.itemIndex(), 4);
    EXPECT_EQ(Stored("Base_Weight"), "4");
    EXPECT_EQ(Text("Edit67"), "6");  // the page's own inputs are copied
    EXPECT_EQ(status->text(), "Copied; the inputs every page shares were left as they were.");

    boxes.answer = QMessageBox::Yes;
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(boxes.Take().size(), 1U);
    EXPECT_EQ(desktop->form().baseCopperList.itemIndex(), 2);
    EXPECT_EQ(Stored("Base_Weight"), "2");
    EXPECT_EQ(status->text(), "Copied to the main window's page.");

    // A thickness no list holds: said so, and nothing copied on No.
    TypeInto(Child<QLineEdit>(designer, "input:thickness"), "1.2");
    TypeInto(Child<QLineEdit>(designer, "input:width"), "9");
    boxes.answer = QMessageBox::No;
    QTest::mouseClick(copy, Qt::LeftButton);
    asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(asked[0].text.contains("the base copper list holds no 1.2 mils")) << asked[0].text.toStdString();
    EXPECT_EQ(Text("Edit67"), "6");
    EXPECT_EQ(desktop->form().baseCopperList.itemIndex(), 2);
    EXPECT_TRUE(status->text().startsWith("Not copied")) << status->text().toStdString();
}

// The designer follows the main window's units; "Copy to page" types the geometry into the
// matching page, which solves to the designer's result.
TEST_F(DesignerWindowTest, CopiesASolvedGeometryToTheMetricPage) {
    PickOnBoard("RadioGroup6", 1);
    gui::DesignerWindow& designer = Open();
    EXPECT_EQ(designer.inputs().units(), calc::UnitSystem::Metric);
    Pick(Child<QComboBox>(designer, "structure"), "microstrip");
    TypeInto(Child<QLineEdit>(designer, "input:height"), "0.1");
    TypeInto(Child<QLineEdit>(designer, "targetValue"), "50");
    QTest::mouseClick(Child<QPushButton>(designer, "solve"), Qt::LeftButton);
    ASSERT_TRUE(Child<QLabel>(designer, "solveStatus")->text().startsWith("Solved"));
    QTest::mouseClick(Child<QPushButton>(designer, "copyToPage"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(designer, "solveStatus")->text(), "Copied to the main window's page.");
    EXPECT_EQ(desktop->form().currentPageNumber(), 7);
    // The width whole: the page's width field has no typing limit.
    const double width = designer.inputs().get("width").value();
    EXPECT_NEAR(Text("Edit67").toDouble(), width, 1e-9 * width);
    EXPECT_EQ(Text("Edit68"), "0.1");
    EXPECT_NEAR(Text("Edit70").split(' ').front().toDouble(), 50, 1e-3);
    EXPECT_TRUE(boxes.Take().empty());
}

// A structure no page has is not copied, and the designer says so rather than "Copied".
TEST_F(DesignerWindowTest, DoesNotCopyAStructureNoPageHas) {
    gui::DesignerWindow& designer = Open();
    const int page = desktop->form().currentPageNumber();
    Pick(Child<QComboBox>(designer, "structure"), "grounded-coplanar-pair");
    QTest::mouseClick(Child<QPushButton>(designer, "copyToPage"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(designer, "solveStatus")->text(),
              "Not copied: no page of the main window has this structure.");
    EXPECT_EQ(desktop->form().currentPageNumber(), page);
    EXPECT_TRUE(boxes.Take().empty());
}

// On a small screen the window opens inside the screen's free area, and the structure picture is
// never drawn below its own size (its labels as large as on the pages).
TEST_F(DesignerWindowTest, FitsTheScreenAndDrawsThePictureFullSize) {
    gui::DesignerWindow& designer = Open();
    QApplication::processEvents();
    const QRect available = designer.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(designer.frameGeometry()))
        << available.width() << "x" << available.height() << " holds no " << designer.frameGeometry().width() << "x"
        << designer.frameGeometry().height();
    const auto* picture = Child<gui::SvgPicture>(designer, "picture");
    for (const design::StructureInfo& structure : design::Structures()) {
        designer.selectStructure(structure.id);
        QApplication::processEvents();
        const QSize own = QSvgRenderer(gui::StyledPicture(picture->picture())).defaultSize();
        EXPECT_GE(picture->width(), own.width()) << structure.id;
        EXPECT_GE(picture->height(), own.height()) << structure.id;
    }
}

TEST_F(DesignerWindowTest, RemembersItsGeometry) {
    gui::DesignerWindow& designer = Open();
    const QSize size = designer.screen()->availableGeometry().size() - QSize(20, 20);
    designer.resize(size);
    designer.close();
    gui::DesignerWindow again({}, nullptr);
    EXPECT_EQ(again.size(), size);
}

}  // namespace
