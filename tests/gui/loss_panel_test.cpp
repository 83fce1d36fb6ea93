// The designer's loss tab through the real window: the loss stacked by cause, what the inputs do to
// it (checked against physics the panel does not compute itself), pair modes, the budget, exports
// read back by an outside reader, refused inputs, and the static solve done once per geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QApplication>
#include <QAreaSeries>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QChart>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "design/field_check.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/designer/loss_panel.hpp"
#include "gui/designer/loss_plot.hpp"
#include "support/case_names.hpp"
#include "support/designer_fixture.hpp"

namespace {

constexpr int kPatienceMs = 60000;  // a solve takes well under a second; the machine may be busy

class LossPanelTest : public DesignerFixture {
protected:
    LossPanelTest() : panel(*window.lossPanel()) {
        window.findChild<QTabWidget*>("rightTabs")->setCurrentWidget(&panel);
    }
    void Show(const QString& list, int index) { Child<QComboBox>(list)->setCurrentIndex(index); }
    bool Settled() {
        return QTest::qWaitFor([this] { return !panel.computing(); }, kPatienceMs);
    }
    QString Status() { return Child<QLabel>("lossStatus")->text(); }

    // The tops of the three stacked bands at point i, bottom band first.
    std::array<double, 3> Tops(int i) const {
        std::array<double, 3> tops{};
        for (int b = 0; b < 3; ++b) tops[b] = panel.plot().bands()[b]->upperSeries()->at(i).y();
        return tops;
    }
    std::array<double, 3> Parts(int i) const {
        const std::array<double, 3> tops = Tops(i);
        return {tops[0], tops[1] - tops[0], tops[2] - tops[1]};
    }
    int Points() const { return static_cast<int>(panel.plot().bands()[0]->upperSeries()->count()); }
    // The last point: the highest frequency, where every effect is largest.
    int Last() const { return Points() - 1; }

    gui::LossPanel& panel;
};

// Bands stacked in order, each band's foot the top of the one below; their sum the attenuation
// over the whole R, L, G, C to first order; dB over the length the per-inch figure times it.
TEST_F(LossPanelTest, PlotsLossStackedByCause) {
    window.selectStructure("stripline");
    TypeInto("lossDfFrequency", "20");  // the laminate's Er holds at the sweep's last frequency
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Points(), 200) << Status().toStdString();
    const QList<QAreaSeries*> bands = panel.plot().bands();
    ASSERT_EQ(bands.size(), 3);
    EXPECT_EQ(bands[0]->name(), "conductor");
    EXPECT_EQ(bands[1]->name(), "roughness");
    EXPECT_EQ(bands[2]->name(), "dielectric");
    for (int i : {0, 100, Last()}) {
        EXPECT_EQ(bands[0]->lowerSeries()->at(i).y(), 0);
        EXPECT_EQ(bands[1]->lowerSeries()->at(i).y(), bands[0]->upperSeries()->at(i).y());
        EXPECT_EQ(bands[2]->lowerSeries()->at(i).y(), bands[1]->upperSeries()->at(i).y());
        for (double part : Parts(i)) EXPECT_GT(part, 0);
        const loss::ModeValues& line = panel.points()[static_cast<std::size_t>(i)].lines.front();
        EXPECT_NEAR(Tops(i)[2], line.dbPerInch, 0.02 * line.dbPerInch);
    }
    // Conductor loss grows like the root of f, dielectric loss like f: the dielectric's share grows.
    EXPECT_GT(Parts(Last())[2] / Tops(Last())[2], Parts(0)[2] / Tops(0)[2]);
    EXPECT_TRUE(std::isnan(panel.plot().frequencyAt(QPoint(-10, -10))));  // outside the plot area

    // The mouse over 10 GHz reads out every value there, Zo complex.
    QApplication::processEvents();  // the chart laid out
    QChart* chart = const_cast<gui::LossPlot&>(panel.plot()).chart();
    const QPointF atTen = chart->mapToPosition({10, 0.1}, bands[0]);
    const QPoint viewport = panel.plot().mapFromScene(chart->mapToScene(atTen));
    QWidget* plotViewport = const_cast<gui::LossPlot&>(panel.plot()).viewport();
    QMouseEvent move(QEvent::MouseMove, viewport, plotViewport->mapToGlobal(viewport), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plotViewport, &move);
    const QString readout = Child<QLabel>("lossReadout")->text();
    EXPECT_TRUE(readout.startsWith("10 GHz: conductor ")) << readout.toStdString();  // a point of the sweep
    for (const char* part :
         {" + roughness ", " + dielectric ", "dB/in", "Zo ", " ohms, Er effective ", "delay ", "ps/in"})
        EXPECT_TRUE(readout.contains(part)) << part << " in " << readout.toStdString();
    EXPECT_FALSE(readout.contains("nan") || readout.contains("inf")) << readout.toStdString();
    // Beside it the closed forms, in the same unit: a homogeneous stripline's dielectric loss is
    // the field's (Df taken at 20 GHz, 10 GHz read), its conductor loss Wheeler's rule's.
    const QRegularExpression numbers(
        "dielectric ([0-9.e+-]+), total .*closed form: conductor ([0-9.e+-]+), "
        "dielectric ([0-9.e+-]+) dB/in$");
    const QRegularExpressionMatch closed = numbers.match(readout);
    ASSERT_TRUE(closed.hasMatch()) << readout.toStdString();
    const loss::ModeValues& atTenGHz = panel.points()[99].lines.front();
    EXPECT_NEAR(closed.captured(3).toDouble(), closed.captured(1).toDouble(), 0.03 * closed.captured(1).toDouble());
    const double fieldConductor = atTenGHz.alphaConductor * loss::kDbPerNeper * loss::kMetresPerInch;
    EXPECT_NEAR(closed.captured(2).toDouble(), fieldConductor, 0.1 * fieldConductor);

    const double perInch = Tops(Last())[2];
    TypeInto("lossLength", "7");
    Show("lossShow", 1);  // dB over the length
    EXPECT_NEAR(Tops(Last())[2], 7 * perInch, 1e-9 * perInch);
    EXPECT_TRUE(panel.plot().bands()[0]->isVisible());

    Show("lossShow", 2);  // Zo and Er effective: a homogeneous stripline's Er effective is its Er there
    EXPECT_FALSE(panel.plot().bands()[0]->isVisible());
    ASSERT_EQ(panel.plot().erSeries()->count(), 200);
    EXPECT_NEAR(panel.plot().erSeries()->at(199).y(), *window.inputs().get("er"), 0.05);
    const design::FieldCheck field = design::CheckWithField(window.inputs());
    ASSERT_TRUE(field.field.solution);
    // At high frequency the internal inductance fades and |Zo| tends to the static field value.
    EXPECT_NEAR(panel.plot().zoSeries()->at(199).y(), field.field.solution->line.zo,
                0.01 * field.field.solution->line.zo);
}

// Every structure with a cross-section has its loss, every cause present; a pair in both modes.
TEST_F(LossPanelTest, EveryStructureHasItsLoss) {
    for (const design::StructureInfo& structure : design::Structures()) {
        if (structure.family == design::Family::Current) continue;
        window.selectStructure(structure.id);
        const bool pair = structure.family == design::Family::Differential;
        const bool grounded = structure.id != "broadside-coupled-unshielded";
        for (int mode : pair&& grounded ? std::vector<int>{0, 1} : std::vector<int>{0}) {
            if (pair) Show("lossMode", mode);
            ASSERT_TRUE(Settled());
            ASSERT_EQ(Points(), 200) << structure.id << ": " << Status().toStdString();
            for (double part : Parts(Last())) EXPECT_GT(part, 0) << structure.id << " mode " << mode;
            EXPECT_FALSE(Status().contains("no value")) << structure.id << ": " << Status().toStdString();
        }
    }
}

// A pair with nothing grounded has its differential mode alone: the common mode is not offered
// (and left if it was picked), and there is no Touchstone file, said before any name is asked.
TEST_F(LossPanelTest, APairWithNothingGrounded) {
    window.selectStructure("broadside-coupled-shielded");
    Show("lossMode", 1);
    ASSERT_TRUE(Settled());
    window.selectStructure("broadside-coupled-unshielded");
    ASSERT_TRUE(Settled());
    QComboBox* mode = Child<QComboBox>("lossMode");
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(mode->model())->item(1)->isEnabled());
    ASSERT_EQ(Points(), 200) << Status().toStdString();
    for (double part : Parts(Last())) EXPECT_GT(part, 0);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(panel.exportCsv(dir.filePath("pair.csv")));
    EXPECT_FALSE(panel.exportTouchstone(dir.filePath("pair.s4p")));
    EXPECT_TRUE(Status().startsWith("Nothing to export: with nothing grounded")) << Status().toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("pair.s4p")));
    bool asked = false;  // a dialog that comes up after all is turned away, and noted
    QTimer turnAway;
    turnAway.setInterval(10);
    QObject::connect(&turnAway, &QTimer::timeout, [&asked] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            QMetaObject::invokeMethod(dialog, "reject");
        }
    });
    turnAway.start();
    QTest::mouseClick(Child<QPushButton>("lossExportTouchstone"), Qt::LeftButton);
    turnAway.stop();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(Status().startsWith("Nothing to export: with nothing grounded")) << Status().toStdString();

    window.selectStructure("broadside-coupled-shielded");
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(qobject_cast<QStandardItemModel*>(mode->model())->item(1)->isEnabled());
}

// The causes answer their own inputs: a smooth foil has no roughness loss, a foil much rougher
// than the skin depth doubles the conductor loss (Hammerstad-Jensen's limit), a loss tangent of
// zero has no dielectric loss and a doubled one doubles it.
TEST_F(LossPanelTest, EachCauseFollowsItsInputs) {
    window.selectStructure("microstrip");
    ASSERT_TRUE(Settled());
    ASSERT_GT(Points(), 0) << Status().toStdString();

    Show("lossRoughness", 0);  // smooth
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Parts(Last())[1], 0);
    const double smooth = Parts(Last())[0];

    Show("lossRoughness", 1);  // Hammerstad-Jensen, every surface 10 skin depths rough at 20 GHz
    for (const char* side : {"lossTreated", "lossDrum", "lossPlanes"}) TypeInto(side, "0.2");
    ASSERT_TRUE(Settled());
    // The smooth part stays, but for Zo's share of the internal inductance that goes with R.
    EXPECT_NEAR(Parts(Last())[0], smooth, 0.01 * smooth);
    EXPECT_NEAR(Parts(Last())[1], smooth, 0.03 * smooth);

    // At the frequency the Df is given for, the dielectric loss is in proportion to it.
    TypeInto("lossTo", "1");
    const double atAnchor = Parts(Last())[2];
    TypeInto("lossDf", "0.04");
    ASSERT_TRUE(Settled());
    EXPECT_NEAR(Parts(Last())[2], 2 * atAnchor, 1e-6 * atAnchor);
    TypeInto("lossDf", "0");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Parts(Last())[2], 0);
}

// The static solve runs once per geometry; new materials, a new sweep, length, view or budget only
// evaluate it again; two quick edits of the geometry show the latest only.
TEST_F(LossPanelTest, SolvesOncePerGeometry) {
    window.selectStructure("stripline");
    TypeInto("lossDfFrequency", "30");
    ASSERT_TRUE(Settled());
    const int solves = panel.preparations();
    TypeInto("lossTo", "30");
    TypeInto("lossLength", "3");
    TypeInto("lossBudget", "4");
    Show("lossShow", 1);
    Child<QSpinBox>("lossPoints")->setValue(50);
    EXPECT_FALSE(panel.computing());
    EXPECT_EQ(panel.preparations(), solves);
    EXPECT_EQ(Points(), 50);
    EXPECT_EQ(panel.points().back().frequency, 30e9);

    // Materials refit the solved model on the spot, no solve; a fresh solve of the same geometry
    // with the same materials (width there and back) then gives the same values.
    const double smooth = panel.points().back().lines.front().dbPerInch;
    TypeInto("lossTemperature", "85");
    TypeInto("lossDf", "0.004");
    Show("lossRoughness", 2);  // Huray
    TypeInto("lossTreated", "0.08");
    EXPECT_FALSE(panel.computing());
    EXPECT_EQ(panel.preparations(), solves);
    ASSERT_EQ(Points(), 50) << Status().toStdString();
    const loss::ModeValues refitted = panel.points().back().lines.front();
    EXPECT_NE(refitted.dbPerInch, smooth);
    const QString width = window.findChild<QLineEdit*>("input:width")->text();
    window.findChild<QLineEdit*>("input:width")->setText("7");
    ASSERT_TRUE(Settled());
    window.findChild<QLineEdit*>("input:width")->setText(width);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel.preparations(), solves + 2);
    const loss::ModeValues fresh = panel.points().back().lines.front();
    for (auto [a, b] : {std::pair{fresh.alphaConductor, refitted.alphaConductor},
                        {fresh.alphaRoughness, refitted.alphaRoughness},
                        {fresh.alphaDielectric, refitted.alphaDielectric},
                        {fresh.zo.real(), refitted.zo.real()}})
        EXPECT_NEAR(b, a, 1e-9 * a);
    // A Df edit while a solve runs: the solve's model takes it when done, without a second solve.
    window.findChild<QLineEdit*>("input:width")->setText("7");
    ASSERT_TRUE(panel.computing());
    TypeInto("lossDf", "0.03");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel.preparations(), solves + 3);
    EXPECT_GT(panel.points().back().lines.front().alphaDielectric, 5 * fresh.alphaDielectric);

    // The microstrip formula's frequency is no part of the cross-section.
    window.selectStructure("microstrip");
    ASSERT_TRUE(Settled());
    const int microstrip = panel.preparations();
    TypeInto("input:frequency", "1000");
    EXPECT_FALSE(panel.computing());
    EXPECT_EQ(panel.preparations(), microstrip);

    window.selectStructure("stripline");
    ASSERT_TRUE(Settled());
    window.findChild<QLineEdit*>("input:width")->setText("7");
    window.findChild<QLineEdit*>("input:width")->setText("12");
    ASSERT_TRUE(Settled());
    const design::FieldCheck latest = design::CheckWithField(window.inputs());
    ASSERT_TRUE(latest.field.solution);
    const double zo = std::abs(panel.points().back().lines.front().zo);
    EXPECT_NEAR(zo, latest.field.solution->line.zo, 0.01 * zo);
}

// The budget answered both ways: a budget equal to the 10-inch line's loss at 14 GHz is reached
// after 10 inches at 14 GHz, and at 14 GHz by the 10-inch line.
TEST_F(LossPanelTest, AnswersTheBudget) {
    window.selectStructure("microstrip");
    ASSERT_TRUE(Settled());
    TypeInto("lossFrom", "14");
    TypeInto("lossTo", "14");
    Child<QSpinBox>("lossPoints")->setValue(2);
    ASSERT_FALSE(panel.points().empty()) << Status().toStdString();
    const double db = panel.points().front().lines.front().alphaTotal * loss::kDbPerNeper * 10 * loss::kMetresPerInch;
    TypeInto("lossBudget", QString::number(db, 'g', 17));
    const QString answer = Child<QLabel>("lossBudgetAnswer")->text();
    EXPECT_TRUE(answer.contains("reached after 10 in.")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("reaches") && answer.contains("at 14 GHz.")) << answer.toStdString();
}

// A pair shows its differential and common modes, each with the field solver's impedance at high
// frequency; the pair's Touchstone file has four ports.
TEST_F(LossPanelTest, PairModes) {
    window.selectStructure("edge-coupled-stripline");
    TypeInto("lossDfFrequency", "20");
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Child<QComboBox>("lossMode")->isVisibleTo(&window));
    const design::FieldCheck field = design::CheckWithField(window.inputs());
    ASSERT_TRUE(field.field.solution);
    const fieldsolver::PairValues& pair = field.field.solution->pair;
    Show("lossShow", 2);
    for (auto [mode, expected] : {std::pair{0, pair.zdiff}, std::pair{1, pair.zcommon}}) {
        Show("lossMode", mode);
        ASSERT_EQ(panel.plot().zoSeries()->count(), 200) << Status().toStdString();
        EXPECT_NEAR(panel.plot().zoSeries()->at(199).y(), expected, 0.01 * expected) << mode;
    }
    // Common-mode current returns through the planes only: a different loss from the differential.
    Show("lossShow", 0);
    const double common = Tops(Last())[2];
    Show("lossMode", 0);
    EXPECT_NE(Tops(Last())[2], common);

    window.selectStructure("stripline");
    EXPECT_FALSE(Child<QComboBox>("lossMode")->isVisibleTo(&window));
}

// The exports read back by scikit-rf (an outside Touchstone reader): ports and frequencies. With
// the reference at the line's own impedance the line is matched and |S21| is its loss; a pair's
// mixed-mode file refers its differential ports to twice the reference, so at half of Zdiff its
// |SDD21| is the differential loss.
TEST_F(LossPanelTest, ExportsReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Export {
        const char* structure;
        bool mixedMode;
        int ports;
    };
    for (const Export& e : {Export{"microstrip", false, 2}, Export{"edge-coupled-microstrip", true, 4},
                            Export{"edge-coupled-microstrip", false, 4}}) {
        window.selectStructure(e.structure);
        ASSERT_TRUE(Settled());
        Child<QSpinBox>("lossPoints")->setValue(21);
        ASSERT_EQ(panel.points().size(), 21u) << Status().toStdString();
        const loss::FrequencyPoint last = panel.points().back();  // a copy: typing the reference evaluates again
        const loss::ModeValues through = e.ports == 2 ? last.lines.front() : *last.differential;
        const double reference = e.ports == 2 ? through.zo.real() : through.zo.real() / 2;
        TypeInto("lossReference", QString::number(reference, 'g', 17));
        const QString name = dir.filePath(QString("%1-%2").arg(e.structure).arg(e.mixedMode));
        ASSERT_TRUE(panel.exportCsv(name + ".csv"));
        const QString touchstone = name + (e.ports == 2 ? ".s2p" : ".s4p");
        ASSERT_TRUE(panel.exportTouchstone(touchstone, e.mixedMode));

        QFile table(name + ".csv");
        ASSERT_TRUE(table.open(QIODevice::ReadOnly));
        EXPECT_EQ(table.readAll().count('\n'), 22) << e.structure;  // a header and a row per frequency

        QProcess python;
        // The Debian package's reader, for the system's interpreter.
        python.start("/usr/bin/python3", {"-c",
                                          "import sys, skrf\n"
                                          "n = skrf.Network(sys.argv[1])\n"
                                          "print(n.nports, len(n.f), n.f[-1], abs(n.s[-1, 1, 0]))\n",
                                          touchstone});
        ASSERT_TRUE(python.waitForFinished(kPatienceMs));
        const QString output = QString::fromUtf8(python.readAllStandardOutput());
        const QStringList answer = output.trimmed().split(QChar(10)).last().split(QChar(32));  // skrf may chat first
        ASSERT_EQ(answer.size(), 4) << output.toStdString() << python.readAllStandardError().toStdString();
        EXPECT_EQ(answer[0].toInt(), e.ports);
        EXPECT_EQ(answer[1].toInt(), 21);
        EXPECT_DOUBLE_EQ(answer[2].toDouble(), 20e9);
        if (e.ports == 2 || e.mixedMode) {
            const double db = -20 * std::log10(answer[3].toDouble());
            EXPECT_NEAR(db, through.alphaTotal * loss::kDbPerNeper * 10 * loss::kMetresPerInch, 0.01 * db)
                << e.structure;
        }
    }
}

// Through the save dialog: a name typed without an extension gets the file type's (.csv, .s4p for a
// pair), and a pair's mixed-mode file type writes its modes as the ports.
TEST_F(LossPanelTest, ExportDialogNamesAndModes) {
    window.selectStructure("edge-coupled-stripline");
    ASSERT_TRUE(Settled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString filter;  // the file type to pick; empty: the first
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (const QString& offered : dialog->nameFilters())
            if (!filter.isEmpty() && offered.contains(filter)) dialog->selectNameFilter(offered);
        dialog->selectFile(dir.filePath(filter.isEmpty() ? "pair" : "pair-modes"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start();
    QTest::mouseClick(Child<QPushButton>("lossExportCsv"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("lossExportTouchstone"), Qt::LeftButton);
    filter = "mixed-mode";
    QTest::mouseClick(Child<QPushButton>("lossExportTouchstone"), Qt::LeftButton);
    answer.stop();
    EXPECT_TRUE(Status().startsWith("Exported ")) << Status().toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("pair.csv")));
    QFile single(dir.filePath("pair.s4p"));
    QFile modes(dir.filePath("pair-modes.s4p"));
    ASSERT_TRUE(single.open(QIODevice::ReadOnly));
    ASSERT_TRUE(modes.open(QIODevice::ReadOnly));
    EXPECT_FALSE(single.readAll().contains("D1"));
    EXPECT_TRUE(modes.readAll().contains("D1"));
}

struct BadLossInput {
    const char* name;
    const char* field;
    const char* text;
    const char* message;  // the status starts with it
};
using testing_support::PrintTo;

class RefusedLossInputs : public LossPanelTest, public ::testing::WithParamInterface<BadLossInput> {};

// A refused input says why and leaves no plot; mending it brings the plot back.
TEST_P(RefusedLossInputs, SayWhyAndPlotNothing) {
    const BadLossInput& bad = GetParam();
    window.selectStructure("microstrip");
    ASSERT_TRUE(Settled());
    const QString good = Child<QLineEdit>(bad.field)->text();
    TypeInto(bad.field, bad.text);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Status().startsWith(bad.message)) << Status().toStdString();
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(panel.points().empty());
    for (const QString& text : {Status(), Child<QLabel>("lossBudgetAnswer")->text()})
        EXPECT_FALSE(text.contains("nan") || text.contains("inf")) << text.toStdString();
    TypeInto(bad.field, good);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Points(), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedLossInputs,
    ::testing::Values(
        BadLossInput{"DfNotANumber", "lossDf", "x", "The Df is not a number."},
        BadLossInput{"DfOfOne", "lossDf", "1", "The Df must be at least 0 and less than 1."},
        BadLossInput{"NoConductivity", "lossConductivity", "0", "The copper conductivity must be greater than 0."},
        BadLossInput{"NegativeRoughness", "lossTreated", "-1", "A roughness cannot be negative."},
        BadLossInput{"RougherThanTheCopper", "lossDrum", "5", "Cannot compute the loss: "},
        BadLossInput{"ZeroFrequency", "lossFrom", "0", "Frequencies: "},
        BadLossInput{"FrequenciesBackwards", "lossTo", "0.01", "Frequencies: "},
        BadLossInput{"ZeroLength", "lossLength", "0", "The length must be greater than 0."},
        BadLossInput{"LengthNotANumber", "lossLength", "1e999", "The length is not a number."},
        BadLossInput{"NoReference", "lossReference", "-50", "The reference impedance must be greater than 0."}),
    testing_support::NameField{});

// The conductor calculator has no line to lose anything: a message, no plot, nothing solved.
TEST_F(LossPanelTest, NothingForTheConductorCalculator) {
    window.selectStructure("microstrip");
    ASSERT_TRUE(Settled());
    const int solves = panel.preparations();
    window.selectStructure("conductor");
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Status().contains("no loss to show")) << Status().toStdString();
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(panel.preparations(), solves);
}

// A unit switch keeps every length: 10 in is 254 mm, 0.04 mil is 1.016 um, and the loss per
// centimetre is the loss per inch over 2.54.
TEST_F(LossPanelTest, FollowsTheUnitSystem) {
    window.selectStructure("stripline");
    ASSERT_TRUE(Settled());
    const double perInch = Tops(Last())[2];
    units = calc::UnitSystem::Metric;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    ASSERT_EQ(window.inputs().units(), calc::UnitSystem::Metric);
    EXPECT_EQ(Child<QLineEdit>("lossLength")->text(), "254");
    EXPECT_EQ(Child<QLineEdit>("lossTreated")->text(), "1.016");
    EXPECT_EQ(Child<QComboBox>("lossShow")->itemText(0), "dB/cm");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Points(), 200) << Status().toStdString();
    EXPECT_NEAR(Tops(Last())[2], perInch / 2.54, 1e-3 * perInch);
}

// The designer with its loss tab still fits an 800 x 800 area.
TEST_F(LossPanelTest, FitsASmallScreen) {
    window.selectStructure("edge-coupled-microstrip");
    ASSERT_TRUE(Settled());
    const QSize least = window.minimumSizeHint();
    EXPECT_LE(least.width(), 800);
    EXPECT_LE(least.height(), 800);
}

}  // namespace
