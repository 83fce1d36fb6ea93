#include "gui/designer/designer_window.hpp"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QLegend>
#include <QLegendMarker>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTextStream>
#include <QValueAxis>
#include <QXYSeries>
#include <QVariant>
#include <QVBoxLayout>

#include "design/sweep_csv.hpp"
#include "design/synthesis.hpp"
#include "gui/designer/field_panel.hpp"
#include "gui/designer/loss_panel.hpp"
#include "gui/view/picture_source.hpp"
#include "gui/view/svg_picture.hpp"

namespace gui {

namespace {

constexpr const char* kSettingsGroup = "DesignerWindow";

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Shortest text that reads back as the same number.
QString NumberText(double value) {
    return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest) : QStringLiteral("Error");
}
// A result as shown: six significant digits.
QString ShownNumber(double value) {
    return std::isfinite(value) ? QString::number(value, 'g', 6) : QStringLiteral("Error");
}

// A field that shows a solved value rounded keeps the whole value behind the shown text.
constexpr const char* kFullValue = "fullValue";
constexpr const char* kShownText = "shownText";

std::optional<double> ReadNumber(const QLineEdit* field) {
    if (field->property(kShownText).toString() == field->text() && field->property(kFullValue).isValid())
        return field->property(kFullValue).toDouble();
    bool ok = false;
    const double value = field->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The number of the unit system `to` for a value of the other one.
double Converted(double value, design::Quantity quantity, calc::UnitSystem to) {
    constexpr double kMmPerMil = 0.0254;
    double metricPerImperial = 1;
    switch (quantity) {
        case design::Quantity::Length: metricPerImperial = kMmPerMil; break;
        case design::Quantity::FineLength: metricPerImperial = kMmPerMil * 1000; break;  // mils to um
        case design::Quantity::Area: metricPerImperial = kMmPerMil * kMmPerMil; break;
        case design::Quantity::Delay:
        case design::Quantity::Capacitance:
        case design::Quantity::Inductance: metricPerImperial = 1 / 2.54; break;  // per inch to per cm
        default: return value;
    }
    const double converted = to == calc::UnitSystem::Metric ? value * metricPerImperial : value / metricPerImperial;
    // As the main window's unit switch writes it: 15 significant digits, so 10 mils is 0.254 mm.
    return QString::number(converted, 'g', 15).toDouble();
}

// The least step of 1, 2, 2.5 or 5 times a power of ten that cuts `span` into at most `most` parts.
double NiceStep(double span, int most) {
    const double raw = span / std::max(1, most);
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= raw * (1 - 1e-12)) return factor * power;
    return 10 * power;
}

// Labels with the decimals of the step, set last: a new format makes the axis measure its labels
// again, which a new range alone does not (it kept the width of the old labels, cut to "...").
void SetLabelFormat(QValueAxis* axis, double step) {
    const int exponent = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    const bool half = std::abs(step / std::pow(10.0, exponent) - 2.5) < 1e-9;  // 2.5, 0.25, ...
    const int decimals = std::clamp(-exponent + (half ? 1 : 0), 0, 12);
    axis->setLabelFormat(QString());
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
}

// The axis exactly over [low, high], with ticks at whole multiples of a nice step.
void SetTicks(QValueAxis* axis, double low, double high, int most) {
    const double step = NiceStep(high - low, most);
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(std::ceil(low / step) * step);
    axis->setTickInterval(step);
    SetLabelFormat(axis, step);
}

// The axis over [low, high] widened to whole multiples of a nice step, a tick at each. (Fixed ticks:
// the vertical axis sizes its labels wrongly with dynamic ones.)
void SetRoundRange(QValueAxis* axis, double low, double high, int most) {
    const double step = NiceStep(high - low, most - 1);  // room for the widening
    const double first = std::floor(low / step) * step;
    const double last = std::ceil(high / step) * step;
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(first, last);
    axis->setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
    SetLabelFormat(axis, step);
}

}  // namespace

DesignerWindow::DesignerWindow(Host host, QWidget* parent) : QWidget(parent, Qt::Window), host_(std::move(host)) {
    setObjectName("DesignerWindow");
    setWindowTitle("Impedance & Current Designer");
    auto* top = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    top->addWidget(splitter);
    QScrollArea* leftPane = BuildLeftPane(splitter);
    BuildRightPane(splitter);
    QWidget* left = leftPane->widget();
    left->setMinimumWidth(left->fontMetrics().horizontalAdvance('x') * 46);
    leftPane->setMinimumWidth(left->minimumWidth() + leftPane->verticalScrollBar()->sizeHint().width());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    ConnectControls();

    inputs_.emplace(design::Structures().front(), host_.units ? host_.units() : calc::UnitSystem::Imperial);
    if (host_.board) host_.board(*inputs_);
    BuildInputs();
    RestoreGeometry(leftPane->minimumWidth());
    FitIntoScreen();
}

// Left: structure, inputs, target, results, scrolling when the screen is short.
QScrollArea* DesignerWindow::BuildLeftPane(QWidget* parent) {
    auto* leftScroll = new QScrollArea(parent);
    leftScroll->setObjectName("leftPane");
    leftScroll->setWidgetResizable(true);
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* left = new QWidget;
    leftScroll->setWidget(left);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(BuildStructureBox(left));
    auto* inputBox = new QGroupBox("Inputs", left);
    inputGrid_ = new QGridLayout(inputBox);
    inputGrid_->setColumnStretch(1, 1);
    leftLayout->addWidget(inputBox);
    leftLayout->addWidget(BuildTargetBox(left));
    leftLayout->addWidget(BuildResultBox(left));
    leftLayout->addStretch(1);
    return leftScroll;
}

QGroupBox* DesignerWindow::BuildStructureBox(QWidget* parent) {
    auto* structureBox = new QGroupBox("Structure", parent);
    auto* structureLayout = new QVBoxLayout(structureBox);
    structure_ = new QComboBox(structureBox);
    structure_->setObjectName("structure");
    for (const design::StructureInfo& structure : design::Structures())
        structure_->addItem(Text(structure.label), Text(structure.id));
    structureLayout->addWidget(structure_);
    // The page's cross-section picture, never drawn smaller than its own size: its labels stay as
    // large as on the page.
    picture_ = new SvgPicture(structureBox);
    picture_->setObjectName("picture");
    structureLayout->addWidget(picture_, 0, Qt::AlignHCenter);
    return structureBox;
}

QGroupBox* DesignerWindow::BuildTargetBox(QWidget* parent) {
    auto* targetBox = new QGroupBox("Target", parent);
    auto* targetLayout = new QGridLayout(targetBox);
    targetResult_ = new QComboBox(targetBox);
    targetResult_->setObjectName("targetResult");
    targetValue_ = new QLineEdit(targetBox);
    targetValue_->setObjectName("targetValue");
    solveFor_ = new QComboBox(targetBox);
    solveFor_->setObjectName("solveFor");
    solve_ = new QPushButton("&Solve", targetBox);
    solve_->setObjectName("solve");
    copyToPage_ = new QPushButton("&Copy to page", targetBox);
    copyToPage_->setObjectName("copyToPage");
    copyToPage_->setToolTip("Type these inputs into the matching page of the main window and solve it");
    solveStatus_ = new QLabel(targetBox);
    solveStatus_->setObjectName("solveStatus");
    solveStatus_->setWordWrap(true);
    targetResult_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    targetLayout->addWidget(new QLabel("Result", targetBox), 0, 0);
    targetLayout->addWidget(targetResult_, 0, 1);
    targetLayout->addWidget(targetValue_, 0, 2);
    targetLayout->addWidget(new QLabel("Solve for", targetBox), 1, 0);
    targetLayout->addWidget(solveFor_, 1, 1, 1, 2);
    targetLayout->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(solve_);
    buttons->addWidget(copyToPage_);
    targetLayout->addLayout(buttons, 2, 0, 1, 3);
    targetLayout->addWidget(solveStatus_, 3, 0, 1, 3);
    return targetBox;
}

QGroupBox* DesignerWindow::BuildResultBox(QWidget* parent) {
    auto* resultBox = new QGroupBox("Results", parent);
    auto* resultLayout = new QVBoxLayout(resultBox);
    resultGrid_ = new QGridLayout;
    resultLayout->addLayout(resultGrid_);
    restrictions_ = new QLabel(resultBox);
    restrictions_->setObjectName("restrictions");
    restrictions_->setWordWrap(true);
    restrictions_->setStyleSheet("color: #c00000;");
    resultLayout->addWidget(restrictions_);
    return resultBox;
}

// Right: the sweep and its plot; the loss over frequency on a tab of its own.
void DesignerWindow::BuildRightPane(QWidget* parent) {
    auto* rightTabs = new QTabWidget(parent);
    rightTabs->setObjectName("rightTabs");
    auto* right = new QWidget(rightTabs);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(BuildSweepBox(right));
    BuildChart();
    BuildPlotAndField(right, rightLayout);
    loss_ = new LossPanel(rightTabs);
    loss_->setSectionSource([this] { return field_->sectionOptions(); });
    field_->setSectionEdited([this] { loss_->sectionChanged(); });
    rightTabs->addTab(right, "S&weep");  // Alt+S is the Solve button's
    rightTabs->addTab(loss_, "L&oss");
}

QGroupBox* DesignerWindow::BuildSweepBox(QWidget* parent) {
    auto* sweepBox = new QGroupBox("Sweep", parent);
    auto* sweepLayout = new QGridLayout(sweepBox);
    sweepInput_ = new QComboBox(sweepBox);
    sweepInput_->setObjectName("sweepInput");
    sweepResult_ = new QComboBox(sweepBox);
    sweepResult_->setObjectName("sweepResult");
    sweepFrom_ = new QLineEdit(sweepBox);
    sweepFrom_->setObjectName("sweepFrom");
    sweepTo_ = new QLineEdit(sweepBox);
    sweepTo_->setObjectName("sweepTo");
    sweepPoints_ = new QSpinBox(sweepBox);
    sweepPoints_->setObjectName("sweepPoints");
    sweepPoints_->setRange(2, design::kMaxSweepPoints);
    sweepPoints_->setValue(200);
    sweepLog_ = new QCheckBox("&Logarithmic", sweepBox);
    sweepLog_->setObjectName("sweepLog");
    sweepLayout->addWidget(new QLabel("Plot", sweepBox), 0, 0);
    sweepLayout->addWidget(sweepResult_, 0, 1);
    sweepLayout->addWidget(new QLabel("against", sweepBox), 0, 2);
    sweepLayout->addWidget(sweepInput_, 0, 3, 1, 3);
    sweepLayout->addWidget(new QLabel("from", sweepBox), 1, 0);
    sweepLayout->addWidget(sweepFrom_, 1, 1);
    sweepLayout->addWidget(new QLabel("to", sweepBox), 1, 2);
    sweepLayout->addWidget(sweepTo_, 1, 3);
    sweepLayout->addWidget(new QLabel("points", sweepBox), 1, 4);
    sweepLayout->addWidget(sweepPoints_, 1, 5);
    sweepLayout->addWidget(sweepLog_, 2, 1);
    sweepNote_ = new QLabel(sweepBox);
    sweepNote_->setObjectName("sweepNote");
    sweepNote_->setStyleSheet("color: #c00000;");
    sweepLayout->addWidget(sweepNote_, 2, 2, 1, 4);
    return sweepBox;
}

// The curve, the red marks where the formula has no answer and the design point, over a linear
// horizontal axis (a logarithmic one takes its place when asked).
void DesignerWindow::BuildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    line_ = new QLineSeries(chart_);
    line_->setName("result");
    chart_->addSeries(line_);
    noAnswer_ = new QScatterSeries(chart_);
    noAnswer_->setName("no answer");
    noAnswer_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    noAnswer_->setMarkerSize(5);
    noAnswer_->setColor(QColor(200, 0, 0));
    noAnswer_->setBorderColor(QColor(200, 0, 0));
    chart_->addSeries(noAnswer_);
    designPoint_ = new QScatterSeries(chart_);
    designPoint_->setName("design point");
    designPoint_->setMarkerSize(11);
    designPoint_->setColor(QColor(255, 255, 255, 0));
    designPoint_->setBorderColor(QColor(0x1f, 0x3a, 0x93));
    designPoint_->setPen(QPen(QColor(0x1f, 0x3a, 0x93), 2));
    chart_->addSeries(designPoint_);
    xLinear_ = new QValueAxis(chart_);
    xLog_ = new QLogValueAxis(chart_);
    xLog_->setLabelFormat("%g");
    xLog_->setMinorTickCount(8);
    y_ = new QValueAxis(chart_);
    chart_->addAxis(xLinear_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(line_), static_cast<QXYSeries*>(noAnswer_), static_cast<QXYSeries*>(designPoint_)}) {
        series->attachAxis(xLinear_);
        series->attachAxis(y_);
    }
}

// The plot with its exports above the field solver, the user choosing how to share the height.
void DesignerWindow::BuildPlotAndField(QWidget* right, QVBoxLayout* rightLayout) {
    plotView_ = new QChartView(chart_, right);
    plotView_->setObjectName("plot");
    plotView_->setRenderHint(QPainter::Antialiasing);
    plotView_->setMinimumSize(320, 240);
    // The value under the mouse, read in the label below the plot.
    plotView_->setMouseTracking(true);
    plotView_->viewport()->setMouseTracking(true);
    plotView_->viewport()->installEventFilter(this);
    auto* plotAndField = new QSplitter(Qt::Vertical, right);
    auto* plotPane = new QWidget(plotAndField);
    auto* plotLayout = new QVBoxLayout(plotPane);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotView_->setParent(plotPane);
    plotLayout->addWidget(plotView_, 1);
    field_ = new FieldPanel(plotAndField);
    field_->setApplyInput([this](std::string_view id, double value) {
        if (const std::optional<std::size_t> index = inputs_->structure().input(id))
            static_cast<QLineEdit*>(inputEditors_[*index])->setText(NumberText(value));  // refreshes
    });
    plotAndField->addWidget(plotPane);
    plotAndField->addWidget(field_);
    plotAndField->setStretchFactor(0, 3);
    plotAndField->setStretchFactor(1, 2);
    plotAndField->setChildrenCollapsible(false);
    rightLayout->addWidget(plotAndField, 1);
    plotLayout->addLayout(BuildExports(right));
}

// The value under the mouse, and a button for each export.
QHBoxLayout* DesignerWindow::BuildExports(QWidget* parent) {
    auto* exports = new QHBoxLayout;
    readout_ = new QLabel(parent);
    readout_->setObjectName("readout");
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exports->addWidget(readout_, 1);
    for (auto [name, caption, filter, write] :
         {std::tuple{"exportCsv", "Export &CSV...", "CSV files (*.csv)", &DesignerWindow::exportCsv},
          std::tuple{"exportPng", "Export &PNG...", "PNG images (*.png)", &DesignerWindow::exportPng},
          std::tuple{"exportSvg", "Export S&VG...", "SVG images (*.svg)", &DesignerWindow::exportSvg}}) {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(name);
        const QString filterText = filter;
        connect(button, &QPushButton::clicked, this,
                [this, filterText, write = write] { ExportWithDialog(filterText, write); });
        exports->addWidget(button);
    }
    return exports;
}

void DesignerWindow::ConnectControls() {
    connect(structure_, &QComboBox::currentIndexChanged, this, [this] {
        if (!building_) StructureChanged();
    });
    connect(solve_, &QPushButton::clicked, this, [this] { Solve(); });
    connect(targetValue_, &QLineEdit::returnPressed, this, [this] { Solve(); });
    connect(copyToPage_, &QPushButton::clicked, this, [this] { CopyToPage(); });
    connect(sweepInput_, &QComboBox::currentIndexChanged, this, [this] { SweepInputChanged(); });
    connect(sweepResult_, &QComboBox::currentIndexChanged, this, [this] {
        if (!building_) Replot();
    });
    for (QLineEdit* field : {sweepFrom_, sweepTo_})
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!building_) Replot();
        });
    connect(sweepPoints_, &QSpinBox::valueChanged, this, [this] {
        if (!building_) Replot();
    });
    connect(sweepLog_, &QCheckBox::toggled, this, [this] {
        if (!building_) Replot();
    });
}

// The geometry kept from the last time, over a first size that shows the left pane whole.
void DesignerWindow::RestoreGeometry(int leftPaneWidth) {
    resize(leftPaneWidth + 660, 860);
    QSettings settings("kalvex", "kalvex");
    settings.beginGroup(kSettingsGroup);
    restoreGeometry(settings.value("geometry").toByteArray());
    settings.endGroup();
}

// A window larger than the screen's free area (a small screen, or geometry kept from a larger one)
// shrinks to it; the left pane then scrolls.
void DesignerWindow::FitIntoScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();  // the title bar and borders, once shown
    const QSize room = available.size() - frame;
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
    QRect outer = frameGeometry();
    if (available.contains(outer)) return;
    outer.moveLeft(
        std::clamp(outer.left(), available.left(), std::max(available.left(), available.right() - outer.width() + 1)));
    outer.moveTop(
        std::clamp(outer.top(), available.top(), std::max(available.top(), available.bottom() - outer.height() + 1)));
    move(outer.topLeft());
}

// Left open when the program ends, the window keeps its geometry too.
DesignerWindow::~DesignerWindow() {
    if (isVisible()) SaveGeometry();
}

void DesignerWindow::SaveGeometry() const {
    QSettings settings("kalvex", "kalvex");
    settings.beginGroup(kSettingsGroup);
    settings.setValue("geometry", saveGeometry());
    settings.endGroup();
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    SaveGeometry();
    QWidget::closeEvent(event);
}

bool DesignerWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) followUnits();
    if (event->type() == QEvent::Show) FitIntoScreen();
    return QWidget::event(event);
}

bool DesignerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plotView_->viewport()) {
        if (event->type() == QEvent::MouseMove)
            readout_->setText(readoutAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        else if (event->type() == QEvent::Leave) readout_->clear();
        return false;
    }
    // Copying a result shown to six digits copies the whole value.
    if (auto* label = qobject_cast<QLabel*>(watched); label && event->type() == QEvent::KeyPress &&
                                                      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
                                                      label->property(kFullValue).isValid()) {
        QGuiApplication::clipboard()->setText(NumberText(label->property(kFullValue).toDouble()));
        return true;
    }
    // Copying a rounded solution copies the whole value.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        field->property(kFullValue).isValid() && field->property(kShownText).toString() == field->text()) {
        QGuiApplication::clipboard()->setText(NumberText(field->property(kFullValue).toDouble()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

DesignerWindow::Choices DesignerWindow::CurrentChoices() const {
    return {targetResult_->currentData().toString(),
            solveFor_->currentData().toString(),
            sweepInput_->currentData().toString(),
            sweepResult_->currentData().toString(),
            targetValue_->text(),
            sweepFrom_->text(),
            sweepTo_->text()};
}

void DesignerWindow::followUnits() {
    if (!host_.units || !inputs_ || host_.units() == inputs_->units()) return;
    const calc::UnitSystem units = host_.units();
    ReadInputs();
    const design::StructureInfo& structure = inputs_->structure();
    Choices keep = CurrentChoices();
    // The sweep's range and the target in the new units, where they have a unit.
    const auto convertText = [units](QString& text, design::Quantity quantity) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) text = NumberText(Converted(value, quantity, units));
    };
    if (const auto swept = structure.input(keep.sweepInput.toStdString())) {
        convertText(keep.from, structure.inputs[*swept].quantity);
        convertText(keep.to, structure.inputs[*swept].quantity);
    }
    if (const auto target = structure.result(keep.targetResult.toStdString()))
        convertText(keep.target, structure.results[*target].quantity);

    std::vector<QString> unreadable(structure.inputs.size());
    design::Inputs converted(structure, units);
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const double value = inputs_->values()[i];
        if (std::isfinite(value))
            converted.values()[i] = SameCopperWeight(structure.inputs[i].id, value, units)
                                        .value_or(Converted(value, structure.inputs[i].quantity, units));
        else if (auto* field = qobject_cast<QLineEdit*>(inputEditors_[i])) unreadable[i] = field->text();
    }
    inputs_ = converted;
    for (auto& [id, kept] : kept_)
        kept.second = SameCopperWeight(id, kept.second, units).value_or(Converted(kept.second, kept.first, units));
    BuildInputs(&keep);
    // A text that is no number stays as typed.
    building_ = true;
    for (std::size_t i = 0; i < unreadable.size(); ++i)
        if (!unreadable[i].isNull()) static_cast<QLineEdit*>(inputEditors_[i])->setText(unreadable[i]);
    building_ = false;
    refresh();
}

// Another structure keeps the inputs it shares with those seen before (same name and kind: width,
// heights, spacing, copper, Er, ...) and the list choices it also has.
void DesignerWindow::StructureChanged() {
    ReadInputs();
    const design::Inputs previous = *inputs_;
    const Choices keep = CurrentChoices();
    const design::StructureInfo& structure = *design::FindStructure(structure_->currentData().toString().toStdString());
    design::Inputs next(structure, previous.units());
    if (host_.board) host_.board(next);  // what no structure had yet comes from the board
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const design::InputInfo& input = structure.inputs[i];
        const auto kept = kept_.find(std::string(input.id));
        if (kept == kept_.end() || kept->second.first != input.quantity) continue;
        const double value = kept->second.second;
        const bool fits = input.quantity != design::Quantity::Choice ||
                          (value >= 0 && value < static_cast<double>(input.choices.size()));
        if (fits) next.values()[i] = value;
    }
    inputs_ = next;
    BuildInputs(&keep);
}

void DesignerWindow::selectStructure(std::string_view id) {
    const int index = structure_->findData(Text(id));
    if (index >= 0) structure_->setCurrentIndex(index);
}

QString DesignerWindow::UnitSuffix(design::Quantity quantity) const {
    return Text(design::UnitText(quantity, inputs_->units()));
}

// One row per input and per result, the target and sweep lists, for the current structure and units;
// `keep` carries the choices the structure also has.
void DesignerWindow::BuildInputs(const Choices* keep) {
    building_ = true;
    const design::StructureInfo& structure = inputs_->structure();
    picture_->setPicture(Text(structure.picture));
    picture_->setMinimumSize(QSvgRenderer(StyledPicture(Text(structure.picture))).defaultSize());

    for (QWidget* widget : inputRows_) delete widget;
    inputRows_.clear();
    inputEditors_.clear();
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const design::InputInfo& input = structure.inputs[i];
        const int row = static_cast<int>(i);
        auto* label = new QLabel(Text(input.label));
        QWidget* editor = nullptr;
        if (input.quantity == design::Quantity::Choice) {
            auto* combo = new QComboBox;
            for (std::string_view choice : input.choices) combo->addItem(Text(choice));
            combo->setCurrentIndex(static_cast<int>(inputs_->values()[i]));
            connect(combo, &QComboBox::currentIndexChanged, this, [this] {
                if (!building_) refresh();
            });
            editor = combo;
        } else {
            auto* field = new QLineEdit(NumberText(inputs_->values()[i]));
            field->installEventFilter(this);
            connect(field, &QLineEdit::textChanged, this, [this] {
                if (!building_) refresh();
            });
            editor = field;
        }
        editor->setObjectName(QString("input:%1").arg(Text(input.id)));
        label->setBuddy(editor);
        auto* unit = new QLabel(UnitSuffix(input.quantity));
        inputGrid_->addWidget(label, row, 0);
        inputGrid_->addWidget(editor, row, 1);
        inputGrid_->addWidget(unit, row, 2);
        inputRows_.insert(inputRows_.end(), {label, editor, unit});
        inputEditors_.push_back(editor);
    }

    for (QWidget* widget : resultRows_) delete widget;
    resultRows_.clear();
    resultValues_.clear();
    targetResult_->clear();
    sweepResult_->clear();
    for (std::size_t i = 0; i < structure.results.size(); ++i) {
        const design::ResultInfo& result = structure.results[i];
        auto* label = new QLabel(Text(result.label));
        auto* value = new QLabel;
        value->setObjectName(QString("result:%1").arg(Text(result.id)));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->installEventFilter(this);  // copying gives the whole value
        resultGrid_->addWidget(label, static_cast<int>(i), 0);
        resultGrid_->addWidget(value, static_cast<int>(i), 1);
        resultRows_.insert(resultRows_.end(), {label, value});
        resultValues_.push_back(value);
        if (result.quantity == design::Quantity::Choice) continue;
        const QString unit = UnitSuffix(result.quantity);
        const QString caption = unit.isEmpty() ? Text(result.label) : QString("%1 (%2)").arg(Text(result.label), unit);
        targetResult_->addItem(caption, Text(result.id));
        sweepResult_->addItem(caption, Text(result.id));
    }
    const int defaultTarget = targetResult_->findData(Text(structure.defaultTarget));
    targetResult_->setCurrentIndex(std::max(0, defaultTarget));
    sweepResult_->setCurrentIndex(std::max(0, defaultTarget));

    solveFor_->clear();
    sweepInput_->clear();
    for (const design::InputInfo& input : structure.inputs) {
        if (input.solvable) solveFor_->addItem(Text(input.label), Text(input.id));
        if (input.quantity != design::Quantity::Choice) sweepInput_->addItem(Text(input.label), Text(input.id));
    }
    solveStatus_->clear();
    copyToPage_->setEnabled(static_cast<bool>(host_.copyToPage));
    if (keep) {
        for (auto [combo, data] : {std::pair{targetResult_, keep->targetResult}, std::pair{solveFor_, keep->solveFor},
                                   std::pair{sweepResult_, keep->sweepResult}})
            if (const int index = combo->findData(data); index >= 0) combo->setCurrentIndex(index);
        targetValue_->setText(keep->target);
    }
    const int sweptIndex = keep ? sweepInput_->findData(keep->sweepInput) : -1;
    if (sweptIndex >= 0) {
        sweepInput_->setCurrentIndex(sweptIndex);
        sweepFrom_->setText(keep->from);
        sweepTo_->setText(keep->to);
    }
    building_ = false;
    if (sweptIndex >= 0) refresh();
    else SweepInputChanged();
}

// A new swept input: a range around its present value.
void DesignerWindow::SweepInputChanged() {
    if (building_ || !inputs_) return;
    const std::string id = sweepInput_->currentData().toString().toStdString();
    const double value = inputs_->get(id).value_or(1);
    building_ = true;
    const double base = value > 0 ? value : 1;
    sweepFrom_->setText(NumberText(base / 4));
    sweepTo_->setText(NumberText(base * 4));
    building_ = false;
    refresh();
}

void DesignerWindow::ReadInputs() {
    const design::StructureInfo& structure = inputs_->structure();
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        if (auto* combo = qobject_cast<QComboBox*>(inputEditors_[i])) {
            inputs_->values()[i] = combo->currentIndex();
        } else {
            const std::optional<double> value = ReadNumber(static_cast<QLineEdit*>(inputEditors_[i]));
            inputs_->values()[i] = value.value_or(design::kNoValue);
        }
        if (std::isfinite(inputs_->values()[i]))
            kept_[std::string(structure.inputs[i].id)] = {structure.inputs[i].quantity, inputs_->values()[i]};
    }
}

void DesignerWindow::refresh() {
    ReadInputs();
    analysis_ = design::Analyze(*inputs_);
    ShowResults();
    Replot();
    field_->setInputs(*inputs_);
    loss_->setInputs(*inputs_);
}

void DesignerWindow::ShowResults() {
    const design::StructureInfo& structure = inputs_->structure();
    for (std::size_t i = 0; i < structure.results.size(); ++i) {
        const design::ResultInfo& result = structure.results[i];
        const double value = analysis_.results[i];
        QString text;
        if (!analysis_.valid()) text = "-";
        else if (result.quantity == design::Quantity::Choice && std::isfinite(value))
            text = Text(result.choices[static_cast<std::size_t>(value)]);
        else if (!std::isfinite(value)) text = "Error";  // never a number that cannot be
        else text = (ShownNumber(value) + " " + UnitSuffix(result.quantity)).trimmed();
        resultValues_[i]->setText(text);
        resultValues_[i]->setProperty(
            kFullValue, analysis_.valid() && std::isfinite(value) && result.quantity != design::Quantity::Choice
                            ? QVariant(value)
                            : QVariant());
        resultValues_[i]->setStyleSheet(text == "Error" ? "color: #c00000;" : "");
        resultValues_[i]->setToolTip(text == "Error" ? Text(analysis_.noAnswer) : QString());
    }
    QStringList warnings;
    if (!analysis_.valid()) warnings << Text(analysis_.invalid);
    if (!analysis_.noAnswer.empty()) warnings << Text(analysis_.noAnswer);
    for (std::size_t i = 0; i < structure.restrictions.size(); ++i)
        if (analysis_.broken(i))
            warnings << "Outside the formula's range: " + Text(structure.restrictions[i].text(inputs_->units()));
    restrictions_->setText(warnings.join('\n'));
}

// A sweep's curve as drawn: every point with an answer, the runs of them outside the formula's
// restrictions (drawn again in red), the inputs where the formula has no answer (marked on the
// axis) and the least and greatest answer.
struct DesignerWindow::Curve {
    QList<QPointF> answered;
    std::vector<QList<QPointF>> brokenRuns;
    std::vector<double> unanswered;
    double low = INFINITY;
    double high = -INFINITY;
};

void DesignerWindow::Replot() {
    if (!inputs_ || sweepInput_->count() == 0 || sweepResult_->count() == 0) return;
    const std::string input = sweepInput_->currentData().toString().toStdString();
    const std::string result = sweepResult_->currentData().toString().toStdString();
    const bool log = sweepLog_->isChecked();
    RunSweep(input, result, log);
    const Curve curve = CurveOfSweep();
    ShowSweepNote(curve);
    ClearPlot();
    QAbstractAxis* xAxis = UseHorizontalAxis(log);
    const design::StructureInfo& structure = inputs_->structure();
    const std::size_t xIndex = *structure.input(input);
    const std::size_t yIndex = *structure.result(result);
    TitleAxes(xAxis, structure.inputs[xIndex], structure.results[yIndex]);
    const auto [xLow, xHigh] = ScaleHorizontalAxis(log);
    if (!curve.answered.isEmpty()) ScaleVerticalAxis(curve);
    DrawCurve(curve, xAxis);
    MarkDesignPoint(xIndex, yIndex, xLow, xHigh, !curve.answered.isEmpty());
}

void DesignerWindow::RunSweep(const std::string& input, const std::string& result, bool log) {
    const std::optional<double> from = ReadNumber(sweepFrom_);
    const std::optional<double> to = ReadNumber(sweepTo_);
    design::SweepRequest request{input,
                                 from.value_or(design::kNoValue),
                                 to.value_or(design::kNoValue),
                                 sweepPoints_->value(),
                                 log ? design::Spacing::Logarithmic : design::Spacing::Linear,
                                 {result}};
    sweep_ = design::RunSweep(*inputs_, request);
}

DesignerWindow::Curve DesignerWindow::CurveOfSweep() const {
    Curve curve;
    if (!sweep_.ok()) return curve;
    curve.answered.reserve(static_cast<qsizetype>(sweep_.x.size()));
    bool inRun = false;
    for (std::size_t point = 0; point < sweep_.x.size(); ++point) {
        const double y = sweep_.value(point, 0);
        if (!std::isfinite(y)) {
            curve.unanswered.push_back(sweep_.x[point]);
            inRun = false;
            continue;
        }
        curve.answered.append({sweep_.x[point], y});
        const bool broken = sweep_.restrictions[point] != 0;
        if (broken && !inRun) curve.brokenRuns.emplace_back();
        if (broken) curve.brokenRuns.back().append({sweep_.x[point], y});
        inRun = broken;
        curve.low = std::min(curve.low, y);
        curve.high = std::max(curve.high, y);
    }
    return curve;
}

void DesignerWindow::ShowSweepNote(const Curve& curve) {
    QString note;
    if (!sweep_.ok()) note = Text(sweep_.error);
    else if (curve.answered.isEmpty()) note = "no point of the sweep has a result";
    else if (!curve.unanswered.empty())
        note = QString("%1 of %2 points have no answer").arg(curve.unanswered.size()).arg(sweep_.x.size());
    sweepNote_->setText(note);
}

// Empty series first: the axes then change without laying out the old curve again.
void DesignerWindow::ClearPlot() {
    if (line_->count() > 0) line_->clear();
    for (QLineSeries* run : brokenRuns_)
        if (run->count() > 0) run->clear();
    noAnswer_->clear();
    designPoint_->clear();
}

// The linear or the logarithmic horizontal axis, whichever is asked for, under every series.
QAbstractAxis* DesignerWindow::UseHorizontalAxis(bool log) {
    QAbstractAxis* wanted = log ? static_cast<QAbstractAxis*>(xLog_) : xLinear_;
    QAbstractAxis* unwanted = log ? static_cast<QAbstractAxis*>(xLinear_) : xLog_;
    if (chart_->axes(Qt::Horizontal).contains(unwanted)) {
        chart_->removeAxis(unwanted);
        chart_->addAxis(wanted, Qt::AlignBottom);
        for (QAbstractSeries* series : chart_->series()) series->attachAxis(wanted);
    }
    return wanted;
}

void DesignerWindow::TitleAxes(QAbstractAxis* xAxis, const design::InputInfo& x, const design::ResultInfo& y) {
    const QString xUnit = UnitSuffix(x.quantity);
    const QString yUnit = UnitSuffix(y.quantity);
    xAxis->setTitleText(xUnit.isEmpty() ? Text(x.label) : QString("%1 (%2)").arg(Text(x.label), xUnit));
    y_->setTitleText(yUnit.isEmpty() ? Text(y.label) : QString("%1 (%2)").arg(Text(y.label), yUnit));
    line_->setName(Text(y.label));
}

// The axis runs from the sweep's "from" to its "to", with ticks at round values between; the
// range it shows is returned (0 to 1 without a sweep).
std::pair<double, double> DesignerWindow::ScaleHorizontalAxis(bool log) {
    double xLow = 0;
    double xHigh = 1;
    if (sweep_.ok() && !sweep_.x.empty()) {
        xLow = std::min(sweep_.x.front(), sweep_.x.back());
        xHigh = std::max(sweep_.x.front(), sweep_.x.back());
        if (!(xHigh > xLow)) xHigh = xLow + 1;
        const int labelWidth =
            fontMetrics().horizontalAdvance(QString::number(std::max(std::abs(xLow), std::abs(xHigh)), 'f', 1));
        const int wantedX = std::clamp(static_cast<int>(PlotArea().width()) / (labelWidth + 12), 4, 12);
        if (log) xLog_->setRange(xLow, xHigh);
        else SetTicks(xLinear_, xLow, xHigh, wantedX);
    }
    return {xLow, xHigh};
}

void DesignerWindow::ScaleVerticalAxis(const Curve& curve) {
    const double low = curve.low;
    const double high = curve.high;
    const double margin = high > low ? (high - low) * 0.05 : std::max(std::abs(high) * 0.05, 1e-9);
    // As many labels as stand apart without the chart shortening them to "...".
    const int wantedY = std::clamp(static_cast<int>(PlotArea().height()) / (fontMetrics().height() * 2), 3, 12);
    // Results that cannot be negative keep the axis at or above zero.
    SetRoundRange(y_, low >= 0 ? std::max(0.0, low - margin) : low - margin, high + margin, wantedY);
}

// The curve, its runs outside the restrictions in red (one legend entry for all) and the marks
// where there is no answer.
void DesignerWindow::DrawCurve(const Curve& curve, QAbstractAxis* xAxis) {
    while (brokenRuns_.size() < curve.brokenRuns.size()) {
        auto* run = new QLineSeries(chart_);
        run->setName("outside the formula's restrictions");
        run->setPen(QPen(QColor(200, 0, 0), 3));
        chart_->addSeries(run);
        run->attachAxis(xAxis);
        run->attachAxis(y_);
        if (!brokenRuns_.empty())
            for (QLegendMarker* marker : chart_->legend()->markers(run)) marker->setVisible(false);
        brokenRuns_.push_back(run);
    }
    line_->replace(curve.answered);
    for (std::size_t i = 0; i < curve.brokenRuns.size(); ++i) brokenRuns_[i]->replace(curve.brokenRuns[i]);
    if (!brokenRuns_.empty())
        for (QLegendMarker* marker : chart_->legend()->markers(brokenRuns_.front()))
            marker->setVisible(!curve.brokenRuns.empty());

    QList<QPointF> marks;
    for (double at : curve.unanswered) marks.append({at, y_->min()});
    noAnswer_->replace(marks);
    for (QLegendMarker* marker : chart_->legend()->markers(noAnswer_)) marker->setVisible(!marks.isEmpty());
}

// The inputs as typed, where the sweep's range holds them.
void DesignerWindow::MarkDesignPoint(std::size_t xIndex, std::size_t yIndex, double xLow, double xHigh, bool hasCurve) {
    const double here = inputs_->values()[xIndex];
    const double value = analysis_.results[yIndex];
    const bool shown = std::isfinite(here) && std::isfinite(value) && here >= xLow && here <= xHigh && hasCurve;
    if (shown) designPoint_->append(here, value);
    for (QLegendMarker* marker : chart_->legend()->markers(designPoint_)) marker->setVisible(shown);
}

// Where the curve is drawn: the chart's own plot area once laid out, else an estimate.
QRectF DesignerWindow::PlotArea() const {
    const QRectF area = chart_->plotArea();
    if (area.width() > 50 && area.height() > 50) return area;
    return QRectF(0, 0, std::max(100, plotView_->width() - 110), std::max(100, plotView_->height() - 130));
}

QString DesignerWindow::readoutAt(QPoint viewportPoint) const {
    if (!sweep_.ok() || sweep_.x.empty() || !inputs_) return {};
    const QPointF scene = plotView_->mapToScene(viewportPoint);
    if (!chart_->plotArea().contains(chart_->mapFromScene(scene))) return {};
    const double at = chart_->mapToValue(chart_->mapFromScene(scene), line_).x();
    // The sweep's point nearest the mouse.
    std::size_t nearest = 0;
    for (std::size_t point = 1; point < sweep_.x.size(); ++point)
        if (std::abs(sweep_.x[point] - at) < std::abs(sweep_.x[nearest] - at)) nearest = point;
    const design::StructureInfo& structure = inputs_->structure();
    const design::InputInfo& x = structure.inputs[sweep_.input];
    const design::ResultInfo& y = structure.results[sweep_.results.front()];
    const QString xText = (ShownNumber(sweep_.x[nearest]) + " " + UnitSuffix(x.quantity)).trimmed();
    const double value = sweep_.value(nearest, 0);
    QString yText = std::isfinite(value) ? (ShownNumber(value) + " " + UnitSuffix(y.quantity)).trimmed()
                                         : "no answer (" + Text(sweep_.invalid[nearest]) + ")";
    if (sweep_.restrictions[nearest] != 0 && std::isfinite(value)) yText += ", outside the formula's restrictions";
    return QString("%1 = %2: %3 = %4").arg(Text(x.id), xText, Text(y.label), yText);
}

// A solution shown with the fewest digits that still give the result as it is shown; the field
// keeps the whole value behind them (used while the text stands, and copied).
void DesignerWindow::ShowSolved(std::size_t input, std::size_t result, double value) {
    auto* field = static_cast<QLineEdit*>(inputEditors_[input]);
    design::Inputs trial = *inputs_;
    trial.values()[input] = value;
    const QString wanted = ShownNumber(design::Analyze(trial).results[result]);
    QString text = NumberText(value);
    for (int digits = 3; digits < 17; ++digits) {
        const QString rounded = QString::number(value, 'g', digits);
        trial.values()[input] = rounded.toDouble();
        if (ShownNumber(design::Analyze(trial).results[result]) == wanted) {
            text = rounded;
            break;
        }
    }
    field->setProperty(kFullValue, value);
    field->setProperty(kShownText, text);
    field->setText(text);  // refreshes
    field->setCursorPosition(0);
    refresh();
}

void DesignerWindow::Solve() {
    ReadInputs();
    const std::optional<double> target = ReadNumber(targetValue_);
    if (!target) {
        solveStatus_->setText("The target is not a number.");
        return;
    }
    const std::string result = targetResult_->currentData().toString().toStdString();
    const std::string unknown = solveFor_->currentData().toString().toStdString();
    const design::Synthesis synthesis = design::Synthesize(*inputs_, {result, *target, unknown});
    const std::size_t index = *inputs_->structure().input(unknown);
    QString status;
    switch (synthesis.status) {
        case design::SynthesisStatus::Solved:
            status = QString("Solved: %1 = %2 %3")
                         .arg(solveFor_->currentText(), ShownNumber(synthesis.unknown),
                              UnitSuffix(inputs_->structure().inputs[index].quantity));
            break;
        case design::SynthesisStatus::Unreachable:
            status = QString("Out of reach. Closest: %1 = %2 %3 gives %4.")
                         .arg(solveFor_->currentText(), ShownNumber(synthesis.unknown),
                              UnitSuffix(inputs_->structure().inputs[index].quantity), ShownNumber(synthesis.achieved));
            break;
        case design::SynthesisStatus::InvalidRequest: status = "Cannot solve: "; break;
    }
    if (!synthesis.message.empty()) status += " " + Text(synthesis.message);
    if (synthesis.status != design::SynthesisStatus::InvalidRequest)
        ShowSolved(index, *inputs_->structure().result(result), synthesis.unknown);
    solveStatus_->setText(status.trimmed());
}

void DesignerWindow::CopyToPage() {
    if (!host_.copyToPage) return;
    ReadInputs();
    const CopyOutcome outcome = host_.copyToPage(*inputs_);
    QString status = "Copied to the main window's page.";
    if (!outcome.copied) status = "Not copied: " + Text(outcome.note) + ".";
    else if (!outcome.note.empty()) status = "Copied; " + Text(outcome.note) + ".";
    solveStatus_->setText(status);
}

bool DesignerWindow::exportCsv(const QString& path) const {
    QFile file(path);
    if (!sweep_.ok() || !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return false;
    // Numbers in the shortest form that reads back as the same double.
    const std::string csv = design::SweepCsv(*inputs_, sweep_, [](double value) {
        return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
    });
    QTextStream out(&file);
    out << Text(csv);
    out.flush();
    return file.error() == QFileDevice::NoError;
}

// At the plot's size times the screen's pixel ratio, and never narrower than a page's width of
// print, so a report gets a sharp picture.
bool DesignerWindow::exportPng(const QString& path) const {
    constexpr int kLeastWidth = 1600;
    const QSize size = plotView_->size();
    const double ratio =
        std::max({plotView_->devicePixelRatioF(), double(kLeastWidth) / std::max(1, size.width()), 1.0});
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The chart laid out as last changed (its layout waits for the event loop otherwise), then
    // drawn scaled, so lines and text stay sharp at any size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart_->layout()->activate();
    plotView_->scene()->render(&painter, QRectF(image.rect()),
                               plotView_->mapToScene(plotView_->viewport()->rect()).boundingRect());
    painter.end();
    return image.save(path, "PNG");
}

bool DesignerWindow::exportSvg(const QString& path) const {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(plotView_->size());
    svg.setViewBox(QRect(QPoint(0, 0), plotView_->size()));
    // The generator writes title and description as they stand: they must be XML already.
    svg.setTitle(windowTitle().toHtmlEscaped());
    svg.setDescription(QString("%1 against %2, %3")
                           .arg(sweepResult_->currentText(), sweepInput_->currentText(), structure_->currentText())
                           .toHtmlEscaped());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    chart_->layout()->activate();
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    plotView_->render(&painter);
    return painter.end();
}

void DesignerWindow::ExportWithDialog(const QString& filter, bool (DesignerWindow::*write)(const QString&) const) {
    QString path = QFileDialog::getSaveFileName(this, "Export", QString(), filter);
    if (path.isEmpty()) return;
    // A name typed without an extension gets the filter's.
    if (QFileInfo(path).suffix().isEmpty()) {
        const qsizetype star = filter.indexOf("*.");
        path += filter.mid(star + 1, filter.indexOf(')', star) - star - 1);
    }
    solveStatus_->setText((this->*write)(path) ? "Exported " + QDir::toNativeSeparators(path) : "Cannot write " + path);
}

}  // namespace gui
