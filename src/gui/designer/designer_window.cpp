#include "gui/designer/designer_window.hpp"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QLegend>
#include <QLegendMarker>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTextStream>
#include <QValueAxis>
#include <QVBoxLayout>

#include "design/synthesis.hpp"
#include "gui/designer/field_panel.hpp"
#include "gui/view/svg_picture.hpp"

namespace gui {

namespace {

constexpr const char* kSettingsGroup = "DesignerWindow";

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Shortest text that reads back as the same number.
QString NumberText(double value) {
    return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest) : QStringLiteral("Error");
}
QString ShownNumber(double value) { return std::isfinite(value) ? QString::number(value, 'g', 6) : QStringLiteral("Error"); }

std::optional<double> ReadNumber(const QLineEdit* field) {
    bool ok = false;
    const double value = field->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString CsvField(QString text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
    return '"' + text.replace('"', "\"\"") + '"';
}

}  // namespace

DesignerWindow::DesignerWindow(Host host, QWidget* parent) : QWidget(parent, Qt::Window), host_(std::move(host)) {
    setObjectName("DesignerWindow");
    setWindowTitle("Impedance & Current Designer");
    auto* top = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    top->addWidget(splitter);

    // Left: structure, inputs, target, results.
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);

    auto* structureBox = new QGroupBox("Structure", left);
    auto* structureLayout = new QVBoxLayout(structureBox);
    structure_ = new QComboBox(structureBox);
    structure_->setObjectName("structure");
    for (const design::StructureInfo& structure : design::Structures())
        structure_->addItem(Text(structure.label), Text(structure.id));
    structureLayout->addWidget(structure_);
    // The page's cross-section picture.
    picture_ = new SvgPicture(structureBox);
    picture_->setObjectName("picture");
    picture_->setMinimumHeight(120);
    structureLayout->addWidget(picture_);
    leftLayout->addWidget(structureBox);

    auto* inputBox = new QGroupBox("Inputs", left);
    inputGrid_ = new QGridLayout(inputBox);
    inputGrid_->setColumnStretch(1, 1);
    leftLayout->addWidget(inputBox);

    auto* targetBox = new QGroupBox("Target", left);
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
    leftLayout->addWidget(targetBox);

    auto* resultBox = new QGroupBox("Results", left);
    auto* resultLayout = new QVBoxLayout(resultBox);
    resultGrid_ = new QGridLayout;
    resultLayout->addLayout(resultGrid_);
    restrictions_ = new QLabel(resultBox);
    restrictions_->setObjectName("restrictions");
    restrictions_->setWordWrap(true);
    restrictions_->setStyleSheet("color: #c00000;");
    resultLayout->addWidget(restrictions_);
    leftLayout->addWidget(resultBox);
    leftLayout->addStretch(1);

    // Right: the sweep and its plot.
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* sweepBox = new QGroupBox("Sweep", right);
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
    rightLayout->addWidget(sweepBox);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    line_ = new QLineSeries(chart_);
    line_->setName("result");
    chart_->addSeries(line_);
    xLinear_ = new QValueAxis(chart_);
    xLog_ = new QLogValueAxis(chart_);
    xLog_->setLabelFormat("%g");
    xLog_->setMinorTickCount(8);
    y_ = new QValueAxis(chart_);
    chart_->addAxis(xLinear_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    line_->attachAxis(xLinear_);
    line_->attachAxis(y_);
    plotView_ = new QChartView(chart_, right);
    plotView_->setObjectName("plot");
    plotView_->setRenderHint(QPainter::Antialiasing);
    plotView_->setMinimumSize(360, 260);
    // The plot with its exports above the field solver, the user choosing how to share the height.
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
    plotAndField->setStretchFactor(0, 1);
    plotAndField->setStretchFactor(1, 1);
    plotAndField->setChildrenCollapsible(false);
    rightLayout->addWidget(plotAndField, 1);

    auto* exports = new QHBoxLayout;
    exports->addStretch(1);
    for (auto [name, caption, filter, write] :
         {std::tuple{"exportCsv", "Export &CSV...", "CSV files (*.csv)", &DesignerWindow::exportCsv},
          std::tuple{"exportPng", "Export &PNG...", "PNG images (*.png)", &DesignerWindow::exportPng},
          std::tuple{"exportSvg", "Export S&VG...", "SVG images (*.svg)", &DesignerWindow::exportSvg}}) {
        auto* button = new QPushButton(caption, right);
        button->setObjectName(name);
        const QString filterText = filter;
        connect(button, &QPushButton::clicked, this, [this, filterText, write = write] { ExportWithDialog(filterText, write); });
        exports->addWidget(button);
    }
    plotLayout->addLayout(exports);
    left->setMinimumWidth(left->fontMetrics().horizontalAdvance('x') * 52);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    connect(structure_, &QComboBox::currentIndexChanged, this, [this] {
        if (building_) return;
        inputs_.emplace(*design::FindStructure(structure_->currentData().toString().toStdString()),
                        host_.units ? host_.units() : design::Units::Imperial);
        BuildInputs();
    });
    connect(solve_, &QPushButton::clicked, this, [this] { Solve(); });
    connect(targetValue_, &QLineEdit::returnPressed, this, [this] { Solve(); });
    connect(copyToPage_, &QPushButton::clicked, this, [this] { CopyToPage(); });
    connect(sweepInput_, &QComboBox::currentIndexChanged, this, [this] { SweepInputChanged(); });
    connect(sweepResult_, &QComboBox::currentIndexChanged, this, [this] { if (!building_) Replot(); });
    for (QLineEdit* field : {sweepFrom_, sweepTo_})
        connect(field, &QLineEdit::textChanged, this, [this] { if (!building_) Replot(); });
    connect(sweepPoints_, &QSpinBox::valueChanged, this, [this] { if (!building_) Replot(); });
    connect(sweepLog_, &QCheckBox::toggled, this, [this] { if (!building_) Replot(); });

    inputs_.emplace(design::Structures().front(), host_.units ? host_.units() : design::Units::Imperial);
    BuildInputs();

    resize(left->minimumWidth() + 640, 860);
    QSettings settings("kalvex", "kalvex");
    settings.beginGroup(kSettingsGroup);
    restoreGeometry(settings.value("geometry").toByteArray());
    settings.endGroup();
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
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) FollowUnits();
    return QWidget::event(event);
}

void DesignerWindow::FollowUnits() {
    if (!host_.units || !inputs_ || host_.units() == inputs_->units()) return;
    inputs_.emplace(inputs_->structure(), host_.units());
    BuildInputs();
}

void DesignerWindow::selectStructure(std::string_view id) {
    const int index = structure_->findData(Text(id));
    if (index >= 0) structure_->setCurrentIndex(index);
}

QString DesignerWindow::UnitSuffix(design::Quantity quantity) const { return Text(design::UnitText(quantity, inputs_->units())); }

// One row per input and per result, the target and sweep lists, for the current structure and units.
void DesignerWindow::BuildInputs() {
    building_ = true;
    const design::StructureInfo& structure = inputs_->structure();
    picture_->setPicture(Text(structure.picture));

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
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { if (!building_) refresh(); });
            editor = combo;
        } else {
            auto* field = new QLineEdit(NumberText(inputs_->values()[i]));
            connect(field, &QLineEdit::textChanged, this, [this] { if (!building_) refresh(); });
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
    building_ = false;
    SweepInputChanged();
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
    }
}

void DesignerWindow::refresh() {
    ReadInputs();
    analysis_ = design::Analyze(*inputs_);
    ShowResults();
    Replot();
    field_->setInputs(*inputs_);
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
        else text = (ShownNumber(value) + " " + UnitSuffix(result.quantity)).trimmed();
        resultValues_[i]->setText(text);
    }
    QStringList warnings;
    if (!analysis_.valid()) warnings << Text(analysis_.invalid);
    for (std::size_t i = 0; i < structure.restrictions.size(); ++i)
        if (analysis_.broken(i)) warnings << "Outside the formula's range: " + Text(structure.restrictions[i].text(inputs_->units()));
    restrictions_->setText(warnings.join('\n'));
}

void DesignerWindow::Replot() {
    if (!inputs_ || sweepInput_->count() == 0 || sweepResult_->count() == 0) return;
    const std::string input = sweepInput_->currentData().toString().toStdString();
    const std::string result = sweepResult_->currentData().toString().toStdString();
    const std::optional<double> from = ReadNumber(sweepFrom_);
    const std::optional<double> to = ReadNumber(sweepTo_);
    const bool log = sweepLog_->isChecked();
    design::SweepRequest request{input, from.value_or(design::kNoValue), to.value_or(design::kNoValue),
                                 sweepPoints_->value(), log ? design::Spacing::Logarithmic : design::Spacing::Linear,
                                 {result}};
    sweep_ = design::RunSweep(*inputs_, request);

    // Points outside the formula's restrictions are drawn again in red, run by run.
    QList<QPointF> good;
    std::vector<QList<QPointF>> runs;
    double low = INFINITY;
    double high = -INFINITY;
    if (sweep_.ok()) {
        good.reserve(static_cast<qsizetype>(sweep_.x.size()));
        bool inRun = false;
        for (std::size_t point = 0; point < sweep_.x.size(); ++point) {
            const double y = sweep_.value(point, 0);
            if (!std::isfinite(y)) {
                inRun = false;
                continue;
            }
            good.append({sweep_.x[point], y});
            const bool broken = sweep_.restrictions[point] != 0;
            if (broken && !inRun) runs.emplace_back();
            if (broken) runs.back().append({sweep_.x[point], y});
            inRun = broken;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    sweepNote_->setText(sweep_.ok() ? (good.isEmpty() ? "no point of the sweep has a result" : "")
                                    : Text(sweep_.error));

    // Empty series first: the axes then change without laying out the old curve again.
    if (line_->count() > 0) line_->clear();
    for (QLineSeries* run : brokenRuns_)
        if (run->count() > 0) run->clear();

    QAbstractAxis* wanted = log ? static_cast<QAbstractAxis*>(xLog_) : xLinear_;
    QAbstractAxis* unwanted = log ? static_cast<QAbstractAxis*>(xLinear_) : xLog_;
    if (chart_->axes(Qt::Horizontal).contains(unwanted)) {
        chart_->removeAxis(unwanted);
        chart_->addAxis(wanted, Qt::AlignBottom);
        line_->attachAxis(wanted);
        for (QLineSeries* run : brokenRuns_) run->attachAxis(wanted);
    }
    const design::StructureInfo& structure = inputs_->structure();
    const design::InputInfo& x = structure.inputs[*structure.input(input)];
    const design::ResultInfo& y = structure.results[*structure.result(result)];
    const QString xUnit = UnitSuffix(x.quantity);
    const QString yUnit = UnitSuffix(y.quantity);
    wanted->setTitleText(xUnit.isEmpty() ? Text(x.label) : QString("%1 (%2)").arg(Text(x.label), xUnit));
    y_->setTitleText(yUnit.isEmpty() ? Text(y.label) : QString("%1 (%2)").arg(Text(y.label), yUnit));
    line_->setName(Text(y.label));
    if (!good.isEmpty()) {
        const double xLow = std::min(sweep_.x.front(), sweep_.x.back());
        const double xHigh = std::max(sweep_.x.front(), sweep_.x.back());
        wanted->setRange(xLow, xHigh > xLow ? xHigh : xLow + 1);
        const double margin = high > low ? (high - low) * 0.05 : std::max(std::abs(high) * 0.05, 1e-9);
        y_->setRange(low - margin, high + margin);
        y_->applyNiceNumbers();
        if (!log) xLinear_->applyNiceNumbers();
    }

    while (brokenRuns_.size() < runs.size()) {
        auto* run = new QLineSeries(chart_);
        run->setName("outside the formula's restrictions");
        run->setPen(QPen(QColor(200, 0, 0), 3));
        chart_->addSeries(run);
        run->attachAxis(wanted);
        run->attachAxis(y_);
        // One legend entry for all runs.
        if (!brokenRuns_.empty())
            for (QLegendMarker* marker : chart_->legend()->markers(run)) marker->setVisible(false);
        brokenRuns_.push_back(run);
    }
    line_->replace(good);
    for (std::size_t i = 0; i < runs.size(); ++i) brokenRuns_[i]->replace(runs[i]);
    if (!brokenRuns_.empty())
        for (QLegendMarker* marker : chart_->legend()->markers(brokenRuns_.front())) marker->setVisible(!runs.empty());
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
            status = QString("Solved: %1 = %2 %3").arg(solveFor_->currentText(), ShownNumber(synthesis.unknown),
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
        static_cast<QLineEdit*>(inputEditors_[index])->setText(NumberText(synthesis.unknown));  // refreshes
    solveStatus_->setText(status.trimmed());
}

void DesignerWindow::CopyToPage() {
    if (!host_.copyToPage) return;
    ReadInputs();
    const std::string note = host_.copyToPage(*inputs_);
    solveStatus_->setText(note.empty() ? "Copied to the main window's page." : "Copied; " + Text(note) + ".");
}

bool DesignerWindow::exportCsv(const QString& path) const {
    QFile file(path);
    if (!sweep_.ok() || !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return false;
    const design::StructureInfo& structure = inputs_->structure();
    const design::InputInfo& x = structure.inputs[sweep_.input];
    QTextStream out(&file);
    auto column = [this](std::string_view id, design::Quantity quantity) {
        const QString unit = UnitSuffix(quantity);
        return CsvField(unit.isEmpty() ? Text(id) : QString("%1 (%2)").arg(Text(id), unit));
    };
    out << column(x.id, x.quantity);
    for (std::size_t result : sweep_.results) out << ',' << column(structure.results[result].id, structure.results[result].quantity);
    out << ",restrictions,invalid\n";
    for (std::size_t point = 0; point < sweep_.x.size(); ++point) {
        out << QString::number(sweep_.x[point], 'g', 17);
        for (std::size_t c = 0; c < sweep_.results.size(); ++c) {
            const double value = sweep_.value(point, c);
            out << ',' << (std::isfinite(value) ? QString::number(value, 'g', 17) : QString());
        }
        QStringList broken;
        for (std::size_t i = 0; i < structure.restrictions.size(); ++i)
            if ((sweep_.restrictions[point] >> i) & 1U) broken << Text(structure.restrictions[i].id);
        out << ',' << CsvField(broken.join(';')) << ',' << CsvField(QString::fromStdString(sweep_.invalid[point])) << '\n';
    }
    return file.error() == QFileDevice::NoError;
}

bool DesignerWindow::exportPng(const QString& path) const {
    // At the screen's pixel ratio, so a HiDPI screen gives a sharp image.
    return plotView_->grab().save(path, "PNG");
}

bool DesignerWindow::exportSvg(const QString& path) const {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(plotView_->size());
    svg.setViewBox(QRect(QPoint(0, 0), plotView_->size()));
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    plotView_->render(&painter);
    return painter.end();
}

void DesignerWindow::ExportWithDialog(const QString& filter, bool (DesignerWindow::*write)(const QString&) const) {
    const QString path = QFileDialog::getSaveFileName(this, "Export", QString(), filter);
    if (path.isEmpty()) return;
    if (!(this->*write)(path)) solveStatus_->setText("Cannot write " + path);
}

}  // namespace gui
