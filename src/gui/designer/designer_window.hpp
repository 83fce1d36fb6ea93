#pragma once

// The impedance and current designer: an ordinary Qt window over the design engine. Pick a
// structure, type its inputs, solve one of them for a target, and watch a sweep of any input
// against any result; export the sweep as CSV and the plot as PNG or SVG.

#include <functional>
#include <map>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>
#include <QString>
#include <QWidget>

#include "design/structures.hpp"
#include "design/sweep.hpp"
#include "gui/designer/copy_to_page.hpp"

class QAbstractAxis;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QLogValueAxis;

namespace gui {

class SvgPicture;

class FieldPanel;
class LossPanel;

class DesignerWindow : public QWidget {
public:
    struct Host {
        // The main window's unit system, followed whenever the designer is shown or activated.
        std::function<calc::UnitSystem()> units;
        // Puts the geometry into the matching main-window page.
        std::function<CopyOutcome(const design::Inputs&)> copyToPage;
        // Sets the inputs shared with the main window's board (copper, plating, Er) to its values;
        // the designer starts from them.
        std::function<void(design::Inputs&)> board = {};
    };

    // The geometry is kept with QSettings (organisation "kalvex", application "kalvex"), group
    // "DesignerWindow".
    explicit DesignerWindow(Host host, QWidget* parent = nullptr);
    ~DesignerWindow() override;

    void selectStructure(std::string_view id);
    const design::Inputs& inputs() const { return *inputs_; }
    const design::Sweep& sweep() const { return sweep_; }
    QChartView* plot() const { return plotView_; }
    FieldPanel* fieldPanel() const { return field_; }
    LossPanel* lossPanel() const { return loss_; }

    // Exports; false when the file cannot be written.
    bool exportCsv(const QString& path) const;
    bool exportPng(const QString& path) const;
    bool exportSvg(const QString& path) const;

    // Recomputes the results and the plot now (input changes do this by themselves).
    void refresh();
    // Takes the main window's unit system, converting every input, the target and the sweep's range.
    void followUnits();

    // What the plot shows under a point of its viewport (empty outside the plot area).
    QString readoutAt(QPoint viewportPoint) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list choices, the target and the sweep's range, kept across a rebuild of the rows.
    struct Choices {
        QString targetResult, solveFor, sweepInput, sweepResult, target, from, to;
    };
    // The window's parts, built once in this order.
    QScrollArea* BuildLeftPane(QWidget* parent);
    QGroupBox* BuildStructureBox(QWidget* parent);
    QGroupBox* BuildTargetBox(QWidget* parent);
    QGroupBox* BuildResultBox(QWidget* parent);
    void BuildRightPane(QWidget* parent);
    QGroupBox* BuildSweepBox(QWidget* parent);
    void BuildChart();
    void BuildPlotAndField(QWidget* right, QVBoxLayout* rightLayout);
    QHBoxLayout* BuildExports(QWidget* parent);
    void ConnectControls();
    void RestoreGeometry(int leftPaneWidth);

    Choices CurrentChoices() const;
    void SaveGeometry() const;
    void FitIntoScreen();
    void StructureChanged();
    void BuildInputs(const Choices* keep = nullptr);
    void ShowSolved(std::size_t input, std::size_t result, double value);
    void ReadInputs();
    void ShowResults();
    // The sweep and its plot, in these steps.
    struct Curve;
    void Replot();
    void RunSweep(const std::string& input, const std::string& result, bool log);
    Curve CurveOfSweep() const;
    void ShowSweepNote(const Curve& curve);
    void ClearPlot();
    QAbstractAxis* UseHorizontalAxis(bool log);
    void TitleAxes(QAbstractAxis* xAxis, const design::InputInfo& x, const design::ResultInfo& y);
    std::pair<double, double> ScaleHorizontalAxis(bool log);
    void ScaleVerticalAxis(const Curve& curve);
    void DrawCurve(const Curve& curve, QAbstractAxis* xAxis);
    void MarkDesignPoint(std::size_t xIndex, std::size_t yIndex, double xLow, double xHigh, bool hasCurve);
    QRectF PlotArea() const;
    void Solve();
    void CopyToPage();
    void SweepInputChanged();
    void ExportWithDialog(const QString& filter, bool (DesignerWindow::*write)(const QString&) const);
    QString UnitSuffix(design::Quantity quantity) const;

    Host host_;
    std::optional<design::Inputs> inputs_;
    design::Analysis analysis_;
    design::Sweep sweep_;
    bool building_ = false;
    // The last readable value of every input by name, whichever structure had it: another
    // structure starts from these (width, heights, spacing, copper, Er, ...).
    std::map<std::string, std::pair<design::Quantity, double>> kept_;

    QComboBox* structure_ = nullptr;
    SvgPicture* picture_ = nullptr;
    QGridLayout* inputGrid_ = nullptr;
    std::vector<QWidget*> inputRows_;     // every widget of the input rows, rebuilt per structure
    std::vector<QWidget*> inputEditors_;  // one per input: a QLineEdit, or a QComboBox for choices
    QGridLayout* resultGrid_ = nullptr;
    std::vector<QWidget*> resultRows_;
    std::vector<QLabel*> resultValues_;
    QLabel* restrictions_ = nullptr;

    QComboBox* targetResult_ = nullptr;
    QLineEdit* targetValue_ = nullptr;
    QComboBox* solveFor_ = nullptr;
    QPushButton* solve_ = nullptr;
    QLabel* solveStatus_ = nullptr;
    QPushButton* copyToPage_ = nullptr;

    QComboBox* sweepInput_ = nullptr;
    QLineEdit* sweepFrom_ = nullptr;
    QLineEdit* sweepTo_ = nullptr;
    QSpinBox* sweepPoints_ = nullptr;
    QCheckBox* sweepLog_ = nullptr;
    QComboBox* sweepResult_ = nullptr;
    QLabel* sweepNote_ = nullptr;
    QLabel* readout_ = nullptr;  // the value under the mouse

    QChart* chart_ = nullptr;
    QChartView* plotView_ = nullptr;
    QLineSeries* line_ = nullptr;
    std::vector<QLineSeries*> brokenRuns_;   // red overlays, one per run of points outside the restrictions
    QScatterSeries* noAnswer_ = nullptr;     // red marks on the axis where the formula has no answer
    QScatterSeries* designPoint_ = nullptr;  // the inputs as typed
    QValueAxis* xLinear_ = nullptr;
    QLogValueAxis* xLog_ = nullptr;
    QValueAxis* y_ = nullptr;

    FieldPanel* field_ = nullptr;  // the field solution beside the closed form
    LossPanel* loss_ = nullptr;    // the loss over frequency
};

}  // namespace gui
