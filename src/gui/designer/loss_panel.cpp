/*
 * Shows a line's loss over frequency for the designer's structure. setInputs builds the
 * cross-section. When its geometry changes, the static part is prepared on a worker thread through
 * Request, Start and Finished, and the result is kept as solved_. Refit applies the typed Df,
 * copper and roughness to solved_ without a new solve, giving model_. Evaluate then sweeps model_
 * over the typed frequencies, plots loss or Zo, and answers the budget. generation_, running_,
 * pending_ and waiting_ keep one worker at a time, drop stale answers and hold solves while the
 * panel is hidden; the exports write the last evaluated sweep.
 */
#include "gui/designer/loss_panel.hpp"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "gui/designer/loss_plot.hpp"
#include "loss/closed_form_section.hpp"
#include "loss/frequency_plan.hpp"
#include "loss/loss_table.hpp"
#include "loss/s_parameters.hpp"
#include "loss/touchstone.hpp"

namespace gui {

namespace {

// A mil is a thousandth of an inch, 25.4 um; these turn the typed units into metres, hertz and
// siemens per metre.
constexpr double kMetresPerMil = 25.4e-6;
constexpr double kMetresPerMm = 1e-3;
constexpr double kMetresPerCm = 1e-2;
constexpr double kMetresPerMicron = 1e-6;
constexpr double kHzPerGHz = 1e9;
constexpr double kSiemensPerMega = 1e6;
// The most points a sweep may have; the spin box's upper bound.
constexpr int kMostPoints = 10000;
// Where the frequency that uses up a budget is looked for: as far as board materials are modelled.
constexpr double kBudgetSearch[] = {1e6, 100e9};

// The explicit size lets a string_view that is not null-terminated become a QString.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Four significant digits, never "nan" or "inf".
QString Shown(double value) { return std::isfinite(value) ? QString::number(value, 'g', 4) : QStringLiteral("-"); }

// A narrow entry about seven digits wide, named so it can be found by object name.
QLineEdit* ShortField(const QString& text, const char* name, const QString& tip, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setToolTip(tip);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance('0') * 7);
    return field;
}

// Roughness heights, in the designer's fine length: mils or micrometres.
struct RoughnessDefaults {
    // The three foil surfaces whose heights are typed: treated foot, drum top, plane faces.
    double treated, drum, planes;
};
// Used only to fill the empty roughness fields the first time the units are known.
constexpr RoughnessDefaults kImperialRoughness = {0.04, 0.015, 0.04};  // mils, about 1 and 0.4 um
constexpr RoughnessDefaults kMetricRoughness = {1.0, 0.4, 1.0};        // um

// Parallel to kModelLabels: a roughness list index picks the model at the same index, and index 0,
// smooth, turns the height fields off.
constexpr loss::RoughnessModel kModels[] = {loss::RoughnessModel::None, loss::RoughnessModel::HammerstadJensen,
                                            loss::RoughnessModel::Huray, loss::RoughnessModel::Groisse};
constexpr const char* kModelLabels[] = {"smooth (none)", "Hammerstad-Jensen", "Huray", "Groisse"};

// The entries of the "Show" list.
enum class Plotted { PerLength, ForLength, Impedance };

}  // namespace

// Mouse tracking on the plot's viewport makes move events arrive with no button held. The event
// filter turns them into the readout line. The watcher's finished signal hands each worker result
// to Finished on the GUI thread.
LossPanel::LossPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("lossPanel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildMaterialRows());
    layout->addWidget(BuildSweepRows());
    plot_ = new LossPlot(this);
    plot_->setMouseTracking(true);
    plot_->viewport()->setMouseTracking(true);
    plot_->viewport()->installEventFilter(this);
    layout->addWidget(plot_, 1);
    readout_ = new QLabel(this);
    readout_->setObjectName("lossReadout");
    readout_->setWordWrap(true);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(readout_);
    status_ = new QLabel(this);
    status_->setObjectName("lossStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    layout->addWidget(BuildExportRow());
    connect(&watcher_, &QFutureWatcher<Job>::finished, this, [this] { Finished(); });
}

// The worker holds copies only; waiting here keeps it from outliving the window.
LossPanel::~LossPanel() { watcher_.waitForFinished(); }

// Laminate Df, copper conductivity and temperature, and the roughness of each side of the foil.
QWidget* LossPanel::BuildMaterialRows() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Materials default to Df 0.02 at 1 GHz and 58 MS/m at 20 °C; the roughness heights stay empty
    // until FollowUnits fills them for the unit system.
    df_ = ShortField("0.02", "lossDf", "The laminate's loss tangent at the frequency beside it (Er is the structure's)",
                     box);
    dfFrequency_ = ShortField("1", "lossDfFrequency", "The frequency at which the laminate's Er and Df hold, GHz", box);
    conductivity_ =
        ShortField("58", "lossConductivity", "The copper's conductivity at 20 °C; 58 MS/m is annealed copper", box);
    temperature_ =
        ShortField("20", "lossTemperature", "The copper's temperature; its resistivity grows 0.393 % per °C", box);
    roughnessModel_ = new QComboBox(box);
    roughnessModel_->setObjectName("lossRoughness");
    for (const char* label : kModelLabels) roughnessModel_->addItem(label);
    // Hammerstad-Jensen is chosen before any signal is connected, so building the panel starts no
    // computation.
    roughnessModel_->setCurrentIndex(1);
    roughnessMeasure_ = new QComboBox(box);
    roughnessMeasure_->setObjectName("lossRoughnessMeasure");
    roughnessMeasure_->addItems({"Rq (RMS)", "Rz"});
    roughnessMeasure_->setToolTip("The heights as RMS (Rq) or ten-point (Rz) roughness; Rz is about 6 Rq");
    treated_ = ShortField("", "lossTreated",
                          "The treated (matte) side of the foil: the lines' foot, bonded to the laminate", box);
    drum_ = ShortField("", "lossDrum", "The drum (shiny) side of the foil: the lines' top face and side walls", box);
    planes_ = ShortField("", "lossPlanes", "The planes' face towards the lines", box);

    const auto label = [box](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, box);
        l->setBuddy(buddy);
        return l;
    };
    // Each unit label is kept, so FollowUnits can write mils or um beside every roughness field.
    const auto roughnessUnit = [this, box] {
        auto* unit = new QLabel(box);
        roughnessUnits_.push_back(unit);
        return unit;
    };
    auto* line0 = new QHBoxLayout;
    line0->addWidget(label("&Df", df_));
    line0->addWidget(df_);
    line0->addWidget(new QLabel("at", box));
    line0->addWidget(dfFrequency_);
    line0->addWidget(new QLabel("GHz", box));
    line0->addSpacing(12);
    line0->addWidget(label("Co&pper σ", conductivity_));
    line0->addWidget(conductivity_);
    line0->addWidget(new QLabel("MS/m at", box));
    line0->addWidget(temperature_);
    line0->addWidget(new QLabel("°C", box));
    line0->addStretch(1);
    auto* line1 = new QHBoxLayout;
    line1->addWidget(label("&Roughness", roughnessModel_));
    line1->addWidget(roughnessModel_);
    line1->addWidget(roughnessMeasure_);
    line1->addStretch(1);
    auto* line2 = new QHBoxLayout;
    for (auto [caption, field] :
         {std::pair{"treated", treated_}, std::pair{"drum", drum_}, std::pair{"planes", planes_}}) {
        line2->addWidget(new QLabel(caption, box));
        line2->addWidget(field);
        line2->addWidget(roughnessUnit());
        line2->addSpacing(6);
    }
    line2->addStretch(1);
    grid->addLayout(line0, 0, 0);
    grid->addLayout(line1, 1, 0);
    grid->addLayout(line2, 2, 0);

    // Every material edit goes to MaterialsChanged, which refits the solved model instead of
    // solving again where it can.
    for (QLineEdit* field : {df_, dfFrequency_, conductivity_, temperature_, treated_, drum_, planes_})
        connect(field, &QLineEdit::textChanged, this, [this] { MaterialsChanged(); });
    // The measure and the three heights mean something only for a rough model, so they are
    // disabled while the list shows smooth.
    for (QComboBox* list : {roughnessModel_, roughnessMeasure_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            const bool rough = roughnessModel_->currentIndex() > 0;
            for (QWidget* w : {static_cast<QWidget*>(roughnessMeasure_), static_cast<QWidget*>(treated_),
                               static_cast<QWidget*>(drum_), static_cast<QWidget*>(planes_)})
                w->setEnabled(rough);
            MaterialsChanged();
        });
    return box;
}

// The frequencies, the length, what is plotted, the pair's mode and the budget.
QWidget* LossPanel::BuildSweepRows() {
    auto* box = new QWidget(this);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    from_ = ShortField("0.1", "lossFrom", "The sweep's first frequency, GHz", box);
    to_ = ShortField("20", "lossTo", "The sweep's last frequency, GHz", box);
    pointCount_ = new QSpinBox(box);
    pointCount_->setObjectName("lossPoints");
    // Two points at least, so a sweep has a first and a last frequency.
    pointCount_->setRange(2, kMostPoints);
    pointCount_->setValue(200);
    log_ = new QCheckBox("lo&g", box);
    log_->setObjectName("lossLog");
    length_ = ShortField("10", "lossLength", "The line's length, for its loss and its S-parameters", box);
    lengthUnit_ = new QLabel(box);
    show_ = new QComboBox(box);
    show_->setObjectName("lossShow");
    mode_ = new QComboBox(box);
    mode_->setObjectName("lossMode");
    mode_->addItems({"differential", "common"});
    mode_->setToolTip("The pair's mode: driven +V/-V (differential) or together against ground (common)");
    budget_ = ShortField("10", "lossBudget", "The insertion loss the channel can afford, dB", box);
    budgetFrequency_ =
        ShortField("14", "lossBudgetFrequency", "The frequency the budget holds at (often Nyquist), GHz", box);
    budgetAnswer_ = new QLabel(box);
    budgetAnswer_->setObjectName("lossBudgetAnswer");
    budgetAnswer_->setWordWrap(true);
    budgetAnswer_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* sweep = new QHBoxLayout;
    auto* fromLabel = new QLabel("&Frequency", box);
    fromLabel->setBuddy(from_);
    sweep->addWidget(fromLabel);
    sweep->addWidget(from_);
    sweep->addWidget(new QLabel("to", box));
    sweep->addWidget(to_);
    sweep->addWidget(new QLabel("GHz,", box));
    sweep->addWidget(pointCount_);
    sweep->addWidget(new QLabel("points", box));
    sweep->addWidget(log_);
    sweep->addStretch(1);
    auto* what = new QHBoxLayout;
    auto* lengthLabel = new QLabel("&Length", box);
    lengthLabel->setBuddy(length_);
    what->addWidget(lengthLabel);
    what->addWidget(length_);
    what->addWidget(lengthUnit_);
    what->addSpacing(12);
    auto* showLabel = new QLabel("S&how", box);
    showLabel->setBuddy(show_);
    what->addWidget(showLabel);
    what->addWidget(show_);
    what->addWidget(mode_);
    what->addStretch(1);
    auto* budget = new QHBoxLayout;
    auto* budgetLabel = new QLabel("&Budget", box);
    budgetLabel->setBuddy(budget_);
    budget->addWidget(budgetLabel);
    budget->addWidget(budget_);
    budget->addWidget(new QLabel("dB at", box));
    budget->addWidget(budgetFrequency_);
    budget->addWidget(new QLabel("GHz", box));
    budget->addStretch(1);
    rows->addLayout(sweep);
    rows->addLayout(what);
    rows->addLayout(budget);
    rows->addWidget(budgetAnswer_);

    // Sweep, length and budget edits only re-evaluate the prepared model; none of them changes the
    // cross-section.
    for (QLineEdit* field : {from_, to_, length_, budget_, budgetFrequency_})
        connect(field, &QLineEdit::textChanged, this, [this] { Evaluate(); });
    connect(pointCount_, &QSpinBox::valueChanged, this, [this] { Evaluate(); });
    connect(log_, &QCheckBox::toggled, this, [this] { Evaluate(); });
    for (QComboBox* list : {show_, mode_}) connect(list, &QComboBox::currentIndexChanged, this, [this] { Evaluate(); });
    return box;
}

QWidget* LossPanel::BuildExportRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // The reference impedance is read with the view, so a bad value blanks the plot like any other
    // view field.
    referenceImpedance_ =
        ShortField("50", "lossReference", "The Touchstone file's reference impedance at every port", row);
    auto* csv = new QPushButton("Export CS&V...", row);
    csv->setToolTip("The table of every frequency: RLGC, Zo, Er effective, delay and the loss by cause");
    csv->setObjectName("lossExportCsv");
    auto* touchstone = new QPushButton("Export &Touchstone...", row);
    touchstone->setToolTip(
        "The line's S-parameters over its length: .s2p for a line, .s4p for a pair "
        "(single-ended or mixed-mode, as the file type chosen)");
    touchstone->setObjectName("lossExportTouchstone");
    auto* referenceLabel = new QLabel("R&ef", row);
    referenceLabel->setBuddy(referenceImpedance_);
    line->addWidget(referenceLabel);
    line->addWidget(referenceImpedance_);
    line->addWidget(new QLabel("ohms", row));
    line->addStretch(1);
    line->addWidget(csv);
    line->addWidget(touchstone);
    connect(referenceImpedance_, &QLineEdit::textChanged, this, [this] { Evaluate(); });
    connect(csv, &QPushButton::clicked, this, [this] { ExportWithDialog(false); });
    connect(touchstone, &QPushButton::clicked, this, [this] { ExportWithDialog(true); });
    return row;
}

// The mode list is shown only for a differential pair; Mode reads its visibility to decide between
// a pair's mode and a single line.
void LossPanel::setInputs(const design::Inputs& inputs) {
    const bool pair = inputs.structure().family == design::Family::Differential;
    mode_->setVisible(pair);
    // Units are followed before the inputs are stored, so the length and roughness fields are
    // converted before the new inputs are solved.
    FollowUnits(inputs.units());
    inputs_.emplace(inputs);
    sectionChanged();
}

namespace {

// Optional values equal: both empty, or both set and `same`.
template <typename T, typename Same>
bool BothOr(const std::optional<T>& a, const std::optional<T>& b, Same same) {
    // Empty equals empty, set equals set when same says so, and empty never equals set.
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

bool SameConductor(const fieldsolver::Conductor& a, const fieldsolver::Conductor& b) {
    const auto sameFace = [](const fieldsolver::TopFace& x, const fieldsolver::TopFace& y) {
        return x.left == y.left && x.right == y.right;
    };
    // Every coordinate is compared exactly; any change in geometry, signal role, top face or reach
    // counts as a new section.
    return a.box.left == b.box.left && a.box.bottom == b.box.bottom && a.box.right == b.box.right &&
           a.box.top == b.box.top && a.signal == b.signal && BothOr(a.topFace, b.topFace, sameFace) &&
           a.reachesLeft == b.reachesLeft && a.reachesRight == b.reachesRight;
}

bool SameLayer(const fieldsolver::Layer& a, const fieldsolver::Layer& b) {
    return a.bottom == b.bottom && a.top == b.top && a.er == b.er && a.lossTangent == b.lossTangent;
}

bool SameMask(const fieldsolver::Coating& a, const fieldsolver::Coating& b) {
    return a.thickness == b.thickness && a.er == b.er && a.lossTangent == b.lossTangent && a.onCopper == b.onCopper;
}

// The same geometry and dielectrics: the static part's answer would be the same.
bool SameSection(const fieldsolver::CrossSection& a, const fieldsolver::CrossSection& b) {
    // Both ranges are given to std::equal, so sections with different numbers of layers or
    // conductors are never the same.
    return std::equal(a.layers.begin(), a.layers.end(), b.layers.begin(), b.layers.end(), SameLayer) &&
           std::equal(a.conductors.begin(), a.conductors.end(), b.conductors.begin(), b.conductors.end(),
                      SameConductor) &&
           a.groundBelow == b.groundBelow && a.groundAbove == b.groundAbove && BothOr(a.mask, b.mask, SameMask);
}

}  // namespace

// Rebuilds the cross-section from the inputs and the field panel's section options, or records why
// there is none. It starts a new static solve only when the section differs from the previous one.
void LossPanel::sectionChanged() {
    if (!inputs_) return;
    std::optional<fieldsolver::CrossSection> section;
    QString error;
    // The current calculator gets an error and no section, so Start shows this text instead of
    // solving.
    if (inputs_->structure().family == design::Family::Current) {
        error = "The conductor current calculator has no transmission line: there is no loss to show.";
    } else {
        // With no section callback the default options are used; a callback that returns nothing
        // means its fields are unreadable.
        const std::optional<design::SectionOptions> options = section_ ? section_() : design::SectionOptions{};
        if (!options) {
            error = "The field solver's section inputs are not readable (see the Sweep tab).";
        } else {
            design::FieldGeometry geometry = design::BuildCrossSection(*inputs_, *options);
            if (geometry.section) section = std::move(geometry.section);
            else error = Text(geometry.error);
        }
    }
    // Inputs that leave the cross-section as it was (the designer's own frequency, a unit switch)
    // keep the prepared model.
    const bool same = section && crossSection_ && SameSection(*section, *crossSection_);
    // The closed-form match and the error are updated even when the section is the same, so they
    // always belong to the latest inputs.
    crossSection_ = std::move(section);
    closedForm_ = crossSection_ ? loss::RecogniseClosedFormLine(*crossSection_) : std::nullopt;
    geometryError_ = error;
    if (same) return;
    // Both models are dropped so Evaluate and the exports wait for the new solve; with no section,
    // Start shows geometryError_.
    solved_.reset();
    model_.reset();
    Request();
}

// Lengths keep their length when the unit system changes, as the designer's inputs do.
void LossPanel::FollowUnits(calc::UnitSystem units) {
    // Relabels the fields for the new unit system and converts the typed lengths, so a line keeps
    // its physical length across a switch.
    const bool metric = units == calc::UnitSystem::Metric;
    for (QLabel* unit : roughnessUnits_) unit->setText(Text(design::UnitText(design::Quantity::FineLength, units)));
    lengthUnit_->setText(metric ? "mm" : "in");
    {
        // Rebuilding the Show list would fire currentIndexChanged and Evaluate; the blocker keeps
        // it quiet and the same entry is selected again.
        const QSignalBlocker quiet(show_);
        const int index = std::max(0, show_->currentIndex());
        show_->clear();
        show_->addItems({metric ? "dB/cm" : "dB/in", "dB for the length", "Zo, Er effective"});
        show_->setCurrentIndex(index);
    }
    // On the first call the roughness fields get their defaults and the length 10 in or its equal,
    // 254 mm.
    if (!units_) {
        const RoughnessDefaults& r = metric ? kMetricRoughness : kImperialRoughness;
        for (auto [field, value] :
             {std::pair{treated_, r.treated}, std::pair{drum_, r.drum}, std::pair{planes_, r.planes}}) {
            const QSignalBlocker quiet(field);
            field->setText(QString::number(value));
        }
        const QSignalBlocker quiet(length_);
        length_->setText(metric ? "254" : "10");
    } else if (*units_ != units) {
        // mils to um and inches to mm are both the factor 25.4.
        const double factor = metric ? 25.4 : 1 / 25.4;
        // Example: 0.04 mil becomes 1.016 um and 10 in becomes 254 mm; a field that is not a
        // number is left as typed.
        for (QLineEdit* field : {treated_, drum_, planes_, length_}) {
            bool ok = false;
            const double value = field->text().trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(value)) continue;
            const QSignalBlocker quiet(field);  // one request follows, for the new inputs
            field->setText(QString::number(value * factor, 'g', 6));
        }
    }
    units_ = units;
}

// The length field is in mm or inches; the per-length plot is per cm or per inch, matching the
// Show list's first entry.
double LossPanel::LengthUnit() const {
    return units_ == calc::UnitSystem::Metric ? kMetresPerMm : loss::kMetresPerInch;
}
double LossPanel::PerLengthUnit() const {
    return units_ == calc::UnitSystem::Metric ? kMetresPerCm : loss::kMetresPerInch;
}

namespace {

// A field's number, or a message naming it.
std::optional<double> ReadNumber(const QLineEdit* field, const char* what, QString& error) {
    bool ok = false;
    const double value = field->text().trimmed().toDouble(&ok);
    if (ok && std::isfinite(value)) return value;
    // Only the first unreadable field is named; later ones leave the message alone.
    if (error.isEmpty()) error = QString("The %1 is not a number.").arg(what);
    return std::nullopt;
}

}  // namespace

// Reads Df, copper and roughness into a LossSetup, or shows the first problem and returns nothing.
std::optional<loss::LossSetup> LossPanel::ReadMaterials() {
    QString error;
    const std::optional<double> df = ReadNumber(df_, "Df", error);
    const std::optional<double> dfGHz = ReadNumber(dfFrequency_, "frequency of the Df", error);
    const std::optional<double> sigma = ReadNumber(conductivity_, "copper conductivity", error);
    const std::optional<double> temperature = ReadNumber(temperature_, "copper temperature", error);
    // With the smooth model the heights are not read and count as 0, so empty fields there are no
    // error.
    const bool rough = roughnessModel_->currentIndex() > 0;
    const std::optional<double> treated = rough ? ReadNumber(treated_, "treated side's roughness", error) : 0.0;
    const std::optional<double> drum = rough ? ReadNumber(drum_, "drum side's roughness", error) : 0.0;
    const std::optional<double> planes = rough ? ReadNumber(planes_, "planes' roughness", error) : 0.0;
    if (!error.isEmpty()) {
        ShowError(error);
        return std::nullopt;
    }
    // The range checks run only after every field read as a finite number, so the dereferences are
    // of set values.
    if (!(*df >= 0) || !(*df < 1)) error = "The Df must be at least 0 and less than 1.";
    else if (!(*dfGHz > 0)) error = "The frequency of the Df must be greater than 0.";
    else if (!(*sigma > 0)) error = "The copper conductivity must be greater than 0.";
    else if (!(*treated >= 0 && *drum >= 0 && *planes >= 0)) error = "A roughness cannot be negative.";
    loss::LossSetup setup;
    setup.copper.conductivity = *sigma * kSiemensPerMega;
    setup.copper.temperature = *temperature;
    // The conductivity at the typed temperature is checked through the setup's own model, so a
    // temperature low enough to make it non-positive is refused.
    if (error.isEmpty() && !(setup.copper.Conductivity() > 0))
        error = "The copper temperature is too low for its resistivity model.";
    if (!error.isEmpty()) {
        ShowError(error);
        return std::nullopt;
    }
    // GHz are turned into hertz, the Df's frequency shared by every dielectric below.
    setup.anchorFrequency = *dfGHz * kHzPerGHz;
    // Every layer of the structure is the one laminate: its Er from the structure, the Df typed
    // here. The solder mask keeps its own Er and takes the same Df.
    if (crossSection_) {
        // One dielectric per section layer, in the section's order; with no section yet the setup
        // has no layers.
        for (const fieldsolver::Layer& layer : crossSection_->layers)
            setup.layers.push_back(loss::Dielectric{layer.er, *df, setup.anchorFrequency});
        if (crossSection_->mask) setup.mask = loss::Dielectric{crossSection_->mask->er, *df, setup.anchorFrequency};
    }
    // max guards the index -1 an empty list would report.
    const loss::RoughnessModel model = kModels[std::max(0, roughnessModel_->currentIndex())];
    // Heights are typed in um for metric and in mils for imperial; example: 1 um becomes 1e-6 m
    // before the model's conversion.
    const double toMetres = units_ == calc::UnitSystem::Metric ? kMetresPerMicron : kMetresPerMil;
    const auto surface = [&](double height) {
        return roughnessMeasure_->currentIndex() == 1 ? loss::RoughnessFromRz(model, height * toMetres)
                                                      : loss::RoughnessFromRq(model, height * toMetres);
    };
    // A foil's treated side is bonded to the laminate it was pressed onto: the lines' foot; the
    // drum side is their top, and the etched walls are taken as smooth as it.
    setup.roughness.foot = surface(*treated);
    // The side walls take the drum side's height as well as the top face.
    setup.roughness.top = surface(*drum);
    setup.roughness.sides = surface(*drum);
    setup.roughness.planeBelow = surface(*planes);
    setup.roughness.planeAbove = surface(*planes);
    return setup;
}

// Reads the sweep, length, budget and reference into a View, or shows the first problem and
// returns nothing.
std::optional<LossPanel::View> LossPanel::ReadView() {
    QString error;
    const std::optional<double> from = ReadNumber(from_, "first frequency", error);
    const std::optional<double> to = ReadNumber(to_, "last frequency", error);
    const std::optional<double> length = ReadNumber(length_, "length", error);
    const std::optional<double> budget = ReadNumber(budget_, "loss budget", error);
    const std::optional<double> budgetGHz = ReadNumber(budgetFrequency_, "budget's frequency", error);
    const std::optional<double> reference = ReadNumber(referenceImpedance_, "reference impedance", error);
    if (!error.isEmpty()) {
        ShowError(error);
        return std::nullopt;
    }
    View view;
    std::string sweepError;
    // An empty list from SweepFrequencies means the sweep was refused, with its reason in
    // sweepError.
    view.frequencies = loss::SweepFrequencies(
        {*from * kHzPerGHz, *to * kHzPerGHz, pointCount_->value(), log_->isChecked()}, &sweepError);
    if (view.frequencies.empty()) error = "Frequencies: " + Text(sweepError);
    else if (!(*length > 0)) error = "The length must be greater than 0.";
    else if (!(*reference > 0)) error = "The reference impedance must be greater than 0.";
    if (!error.isEmpty()) {
        ShowError(error);
        return std::nullopt;
    }
    // The length is kept in metres; example: 10 in gives 0.254 m.
    view.length = *length * LengthUnit();
    // The budget is not range-checked here: ShowBudget reports a bad budget in its own line
    // without blanking the plot.
    view.budgetDb = *budget;
    view.budgetFrequency = *budgetGHz * kHzPerGHz;
    view.referenceImpedance = *reference;
    return view;
}

// Clearing points_ also makes the exports refuse until a good evaluation.
void LossPanel::ShowError(const QString& text) {
    points_.clear();
    plot_->clear();
    readout_->clear();
    budgetAnswer_->clear();
    status_->setStyleSheet("color: #c00000;");
    status_->setText(text);
}

// Df, copper and roughness leave the static part as it is: the solved model is refitted on the
// spot. A solve under way is refitted to the materials of the moment once it is done.
void LossPanel::MaterialsChanged() {
    // model_ is dropped first, so Evaluate and the exports wait until the refit has produced a
    // model for these materials.
    model_.reset();
    // While a solve is out, Finished ends in Refit, which reads the materials as they are then.
    if (!inputs_ || running_) return;
    if (solved_) Refit();
    else Request();
}

void LossPanel::Refit() {
    const std::optional<loss::LossSetup> materials = ReadMaterials();
    if (!materials) return;
    // Nothing back means the static solve does not hold for these materials, so a full solve is
    // requested.
    std::optional<loss::Prepared> refitted = solved_->WithMaterials(*materials);
    if (!refitted) {
        Request();  // materials the static solve does not hold for
        return;
    }
    if (!refitted->model) {
        ShowError("Cannot compute the loss: " + Text(refitted->error));
        return;
    }
    // Shared and const: the points and exports read it on the GUI thread.
    model_ = std::make_shared<const loss::LossModel>(std::move(*refitted->model));
    OfferModes();
    Evaluate();
}

void LossPanel::Request() {
    if (!inputs_) return;
    // The generation moves even when nothing starts, so a result still out for older inputs is
    // dropped in Finished.
    ++generation_;
    // Hidden behind the other tab, the panel waits to be shown: no solve for every keystroke there.
    if (!isVisible()) {
        waiting_ = true;
        return;
    }
    // Only one worker runs; Finished starts the next one, so the requests typed meanwhile cost one
    // solve.
    if (running_) {
        pending_ = true;  // started from the latest inputs once the running one is done
        return;
    }
    Start();
}

// Starts the background static solve for the current section and materials; on an unreadable field
// it shows the error and starts nothing.
void LossPanel::Start() {
    if (!crossSection_) {
        ShowError(geometryError_);
        return;
    }
    const std::optional<loss::LossSetup> materials = ReadMaterials();
    if (!materials) return;
    points_.clear();
    status_->setStyleSheet(QString());
    status_->setText("Computing...");
    running_ = true;
    ++preparations_;
    // The lambda captures copies of the section, setup and generation, so the worker reads no
    // member of the panel.
    watcher_.setFuture(QtConcurrent::run([section = *crossSection_, setup = *materials, generation = generation_] {
        QElapsedTimer clock;
        clock.start();
        Job job;
        job.generation = generation;
        loss::Prepared prepared = loss::Prepare(section, setup);
        if (prepared.model) job.model = std::make_shared<const loss::LossModel>(std::move(*prepared.model));
        else job.error = prepared.error;
        // Wall time of the preparation, shown in the status line.
        job.seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        return job;
    }));
}

void LossPanel::Finished() {
    // Cleared first, so the Start below can mark a new run.
    running_ = false;
    // A request came while running: its result is stale by generation, so a fresh solve starts
    // without reading it.
    if (pending_) {
        pending_ = false;
        Start();
        return;
    }
    const Job job = watcher_.future().result();
    // A request made while the panel was hidden has moved generation_ too, so the result is
    // dropped and showEvent asks again.
    if (job.generation != generation_ || !inputs_) return;  // a newer request since
    if (!job.model) {
        ShowError("Cannot compute the loss: " + Text(job.error));
        return;
    }
    solved_ = job.model;
    solveSeconds_ = job.seconds;
    // Refit reads the materials of the moment, so edits made during the solve take effect here.
    Refit();
}

// A pair with nothing grounded has a differential mode alone: no return for the common one.
void LossPanel::OfferModes() {
    // Entry 1 of the mode list is common; it is disabled when the model has no return, and its
    // tooltip says why.
    auto* modes = qobject_cast<QStandardItemModel*>(mode_->model());
    const bool common = model_->hasReturn();
    if (QStandardItem* item = modes ? modes->item(1) : nullptr) {
        item->setEnabled(common);
        item->setToolTip(common ? QString() : "Nothing is grounded: the common mode has no return");
    }
    // A disabled entry that was already chosen gives way to differential; Refit evaluates right
    // after, so the change signal is blocked.
    if (!common && mode_->currentIndex() == 1) {
        const QSignalBlocker quiet(mode_);  // evaluated next, once
        mode_->setCurrentIndex(0);
    }
}

loss::ModeChoice LossPanel::Mode() const {
    loss::ModeChoice choice;
    // With the mode list hidden, the choice keeps ModeChoice's default kind, and ModeOf reads the
    // first line's values.
    if (mode_->isVisibleTo(this))
        choice.kind =
            mode_->currentIndex() == 1 ? loss::ModeChoice::Kind::Common : loss::ModeChoice::Kind::Differential;
    return choice;
}

// The values of the chosen mode at one frequency, or null when the point has none for it; callers
// skip such points.
const loss::ModeValues* LossPanel::ModeOf(const loss::FrequencyPoint& point) const {
    switch (Mode().kind) {
        case loss::ModeChoice::Kind::Differential: return point.differential ? &*point.differential : nullptr;
        case loss::ModeChoice::Kind::Common: return point.common ? &*point.common : nullptr;
        case loss::ModeChoice::Kind::Line: break;
    }
    return point.lines.empty() ? nullptr : &point.lines.front();
}

// The prepared model over the sweep as typed: cheap, so done on every change of the view.
void LossPanel::Evaluate() {
    // Nothing is evaluated while a solve is out or before a model exists; Refit calls this again
    // once model_ is set.
    if (!inputs_ || running_ || !model_) return;
    const std::optional<View> view = ReadView();
    if (!view) return;
    // shown_ records the view this sweep used, for the readout and the Touchstone export.
    points_ = model_->Sweep(view->frequencies);
    shown_ = *view;

    const int what = std::max(0, show_->currentIndex());
    const bool perLength = what != static_cast<int>(Plotted::ForLength);
    // The attenuation is multiplied by dB per neper and either by the metres in one cm or inch, or
    // by the whole length in metres. Example: for 254 mm the factor is kDbPerNeper times 0.254.
    const double scale = loss::kDbPerNeper * (perLength ? PerLengthUnit() : view->length);
    LossCurves curves;
    curves.logarithmic = log_->isChecked();
    curves.lossTitle =
        perLength ? QString("Loss (%1)").arg(show_->itemText(0))
                  : QString("Loss (dB over %1 %2)").arg(Shown(view->length / LengthUnit()), lengthUnit_->text());
    int missing = 0;
    for (const loss::FrequencyPoint& point : points_) {
        const loss::ModeValues* m = ModeOf(point);
        // A frequency is plotted only when the mode exists there and all three losses and the real
        // Zo are finite; the rest are counted as missing.
        const bool finite = m && std::isfinite(m->alphaConductor) && std::isfinite(m->alphaRoughness) &&
                            std::isfinite(m->alphaDielectric) && std::isfinite(m->zo.real());
        if (!finite) {
            ++missing;
            continue;
        }
        curves.frequencyGHz.push_back(point.frequency / kHzPerGHz);
        curves.conductor.push_back(m->alphaConductor * scale);
        curves.roughness.push_back(m->alphaRoughness * scale);
        curves.dielectric.push_back(m->alphaDielectric * scale);
        curves.zo.push_back(std::abs(m->zo));
        curves.erEffective.push_back(m->erEffective);
    }
    plot_->setCurves(curves,
                     what == static_cast<int>(Plotted::Impedance) ? LossPlot::View::Impedance : LossPlot::View::Loss);
    // Every point was missing, so the plot and the budget are cleared and an error shown.
    if (curves.frequencyGHz.empty()) {
        ShowError("No frequency of the sweep has a value.");
        return;
    }
    // The status turns red when some frequencies were left out.
    status_->setStyleSheet(missing > 0 ? "color: #c00000;" : "color: palette(mid);");
    QString status = QString("Static solve %1 s; %2 frequencies").arg(solveSeconds_, 0, 'f', 2).arg(points_.size());
    if (missing > 0) status += QString("; %1 of them have no value and are left out").arg(missing);
    status_->setText(status);
    ShowBudget(*view);
}

// How long the line may be for the budget at its frequency, and where this length reaches it.
void LossPanel::ShowBudget(const View& view) {
    // Budget and frequency are checked here, so a bad budget only changes this line.
    if (!(view.budgetDb > 0)) {
        budgetAnswer_->setText("The budget must be greater than 0 dB.");
        return;
    }
    if (!(view.budgetFrequency > 0)) {
        budgetAnswer_->setText("The budget's frequency must be greater than 0.");
        return;
    }
    const loss::ModeChoice mode = Mode();
    const QString unit = lengthUnit_->text();
    std::string error;
    // The length is in metres, shown in mm or inches; a non-finite answer carries its reason in
    // error.
    const double longest = loss::LengthForBudget(*model_, mode, view.budgetDb, view.budgetFrequency, &error);
    QString text = QString("%1 dB at %2 GHz: ").arg(Shown(view.budgetDb), Shown(view.budgetFrequency / kHzPerGHz));
    text += std::isfinite(longest) ? QString("reached after %1 %2.").arg(Shown(longest / LengthUnit()), unit)
                                   : "no length: " + Text(error) + ".";
    // Cleared so the second search's message does not follow the first one's.
    error.clear();
    // The frequency is searched between 1 MHz and 100 GHz, the bounds of kBudgetSearch that the
    // message below names.
    const double at =
        loss::FrequencyForBudget(*model_, mode, view.budgetDb, view.length, kBudgetSearch[0], kBudgetSearch[1], &error);
    text +=
        QString(" The %1 %2 line reaches %3 dB ").arg(Shown(view.length / LengthUnit()), unit, Shown(view.budgetDb));
    text += std::isfinite(at) ? QString("at %1 GHz.").arg(Shown(at / kHzPerGHz))
                              : QString("at no frequency from 1 MHz to 100 GHz: %1.").arg(Text(error));
    budgetAnswer_->setText(text);
}

void LossPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a request made while hidden is run now; showing the panel otherwise starts nothing.
    if (!waiting_) return;
    waiting_ = false;
    Request();
}

bool LossPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_->viewport()) {
        // Mouse moves over the plot update the readout, and leaving the plot clears it; the event
        // always passes on.
        if (event->type() == QEvent::MouseMove)
            readout_->setText(ReadoutAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        else if (event->type() == QEvent::Leave) readout_->clear();
    }
    return QWidget::eventFilter(watched, event);
}

// Every value of the frequency nearest the mouse: the loss by cause, Zo and Er effective.
QString LossPanel::ReadoutAt(QPoint viewportPoint) const {
    // A point where the plot has no frequency, or an empty sweep, gives no readout.
    const double ghz = plot_->frequencyAt(viewportPoint);
    if (!std::isfinite(ghz) || points_.empty()) return {};
    const loss::FrequencyPoint* nearest = nullptr;
    // The nearest point by distance in GHz, among those that have values for the chosen mode.
    for (const loss::FrequencyPoint& point : points_)
        if (ModeOf(point) &&
            (!nearest || std::abs(point.frequency / kHzPerGHz - ghz) < std::abs(nearest->frequency / kHzPerGHz - ghz)))
            nearest = &point;
    if (!nearest) return {};
    const loss::ModeValues& m = *ModeOf(*nearest);
    const double scale = loss::kDbPerNeper * PerLengthUnit();
    // The sign is written separately and the magnitude after it, so a negative reactance reads "-
    // j" and not "+ j-".
    const double imaginary = m.zo.imag();
    const QString perLength = show_->itemText(0);
    // The delay is per cm or inch in ps; mid(3) drops "dB/" from the Show entry to leave the unit.
    // The total over the length uses the length of the last evaluated sweep.
    return QString(
               "%1 GHz: conductor %2 + roughness %3 + dielectric %4, total %5 %6 (%7 dB over the length); "
               "Zo %8 %9 j%10 ohms, Er effective %11, delay %12 ps/%13")
               .arg(Shown(nearest->frequency / kHzPerGHz), Shown(m.alphaConductor * scale),
                    Shown(m.alphaRoughness * scale), Shown(m.alphaDielectric * scale), Shown(m.alphaTotal * scale),
                    perLength, Shown(m.alphaTotal * loss::kDbPerNeper * shown_.length), Shown(m.zo.real()),
                    imaginary < 0 ? QString("-") : QString("+"))
               .arg(Shown(std::abs(imaginary)), Shown(m.erEffective), Shown(m.delay * PerLengthUnit() * 1e12),
                    perLength.mid(3)) +
           ClosedFormAt(*nearest);
}

// The closed-form conductor (smooth copper) and dielectric loss beside the field's, where the
// section is a microstrip or stripline the formulas describe; empty elsewhere.
QString LossPanel::ClosedFormAt(const loss::FrequencyPoint& point) const {
    // Only for a single line, and only where the section was recognised as a closed-form
    // microstrip or stripline.
    if (!closedForm_ || !model_ || Mode().kind != loss::ModeChoice::Kind::Line || point.lines.empty()) return {};
    // The laminate's Df as typed, at its own frequency (the formulas know no dispersion).
    const loss::LossSetup& setup = model_->setup();
    // The setup's first layer is used when present; otherwise the section's own loss tangent of
    // its first layer.
    const bool given = !setup.layers.empty() && setup.layers.front();
    const double df = given ? setup.layers.front()->df : crossSection_->layers.front().lossTangent;
    const loss::ClosedFormLoss closed =
        loss::ClosedFormAt(*closedForm_, point.lines.front(), point.frequency, setup.copper.Conductivity(), df);
    const double scale = loss::kDbPerNeper * PerLengthUnit();
    // A formula that yields no finite value adds nothing to the readout.
    if (!std::isfinite(closed.conductor * scale) || !std::isfinite(closed.dielectric * scale)) return {};
    return QString("; closed form: conductor %1, dielectric %2 %3")
        .arg(Shown(closed.conductor * scale), Shown(closed.dielectric * scale), show_->itemText(0));
}

namespace {

// Truncates any old file; false when the open fails, fewer bytes are written, or the flush fails.
bool Write(const QString& path, const std::string& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(text.size());
    return file.write(text.data(), size) == size && file.flush();
}

}  // namespace

// Why there is nothing to export (CSV, or Touchstone too); empty when there is.
QString LossPanel::NothingToExport(bool touchstone) const {
    // No evaluated sweep or no model: the last evaluation failed or is still to come.
    if (points_.empty() || !model_) return "Nothing to export: the loss has no values.";
    // Single-ended ports need a return, so a pair with nothing grounded cannot be written as
    // Touchstone.
    if (touchstone && !model_->hasReturn())
        return "Nothing to export: with nothing grounded the lines have no single-ended ports (only the differential "
               "mode has a return), so no Touchstone file.";
    return {};
}

// Shows the reason in red and returns false, so it can end a chain such as Write(...) ||
// Refuse(...).
bool LossPanel::Refuse(const QString& why) {
    status_->setStyleSheet("color: #c00000;");
    status_->setText(why);
    return false;
}

bool LossPanel::exportCsv(const QString& path) {
    if (const QString why = NothingToExport(false); !why.isEmpty()) return Refuse(why);
    // Writes the points of the last evaluation, the same frequencies the plot shows.
    return Write(path, loss::WriteLossCsv(points_)) || Refuse("Cannot write " + QDir::toNativeSeparators(path));
}

bool LossPanel::exportTouchstone(const QString& path, bool mixedMode) {
    if (const QString why = NothingToExport(true); !why.isEmpty()) return Refuse(why);
    // Uses shown_, the sweep, length and reference of the last successful evaluation; a failed one
    // clears the points and is refused above.
    loss::SParameters s = loss::LineSParameters(*model_, shown_.frequencies, shown_.length, shown_.referenceImpedance);
    // Mixed mode is applied only to four-port data, a pair's.
    if (mixedMode && s.ports == 4) s = loss::MixedMode(s);
    loss::TouchstoneOptions options;
    // The file's comment names the structure and the length in the panel's unit.
    options.comments.push_back("Kalvex designer: " + std::string(inputs_->structure().label) + ", " +
                               Shown(shown_.length / LengthUnit()).toStdString() + " " +
                               lengthUnit_->text().toStdString() + " long");
    return Write(path, loss::WriteTouchstone(s, options)) || Refuse("Cannot write " + QDir::toNativeSeparators(path));
}

void LossPanel::ExportWithDialog(bool touchstone) {
    if (const QString why = NothingToExport(touchstone); !why.isEmpty()) {
        Refuse(why);  // before asking for a name
        return;
    }
    QString extension = ".csv";
    QStringList filters = {"CSV files (*.csv)"};
    const bool pair = model_ && model_->lineCount() == 2;
    if (touchstone) {
        // Ports are twice the lines, so one line gets a two-port extension and a pair a four-port
        // one.
        extension = QString::fromStdString(loss::TouchstoneExtension(2 * (model_ ? model_->lineCount() : 1)));
        filters = {QString("Touchstone files (*%1)").arg(extension)};
        // A pair's ports either as its lines' ends or as its modes.
        if (pair)
            filters = {QString("Touchstone, single-ended ports (*%1)").arg(extension),
                       QString("Touchstone, mixed-mode ports D1 D2 C1 C2 (*%1)").arg(extension)};
    }
    QString chosen;
    // chosen receives the filter picked, which decides below between single-ended and mixed-mode
    // ports.
    QString path = QFileDialog::getSaveFileName(this, "Export", QString(), filters.join(";;"), &chosen);
    if (path.isEmpty()) return;
    // Example: "channel" saved as Touchstone for a pair becomes "channel" plus the four-port
    // extension.
    if (QFileInfo(path).suffix().isEmpty()) path += extension;  // a name typed without one gets the file type's
    const bool mixed = pair && chosen.contains("mixed-mode");
    // The export functions show their own failures; only a success reaches this status.
    if (touchstone ? exportTouchstone(path, mixed) : exportCsv(path)) {
        status_->setStyleSheet(QString());
        status_->setText("Exported " + QDir::toNativeSeparators(path));
    }
}

}  // namespace gui
