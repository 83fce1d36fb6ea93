/*
 * Checks the designer's closed-form results against a field solver, and solves one length for a
 * target impedance by that solver, without blocking the window. setInputs keeps a copy of the
 * inputs, shows the etch, pour and mask rows that suit the structure, and calls Request. Request
 * bumps generation_ and either starts a QtConcurrent job or, while one runs, sets pending_ so
 * Finished restarts from the latest inputs instead of showing stale numbers. Synthesis runs on its
 * own watcher and stamps its job with the generation it began from. An answer is shown or applied
 * only if no newer request has bumped generation_ since.
 */
#include "gui/designer/field_panel.hpp"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "gui/designer/field_picture.hpp"

namespace gui {

namespace {

// Copies exactly size() bytes, because a string_view need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Four significant digits, so 50.1234 shows as "50.12"; an infinite or NaN value shows as "-".
QString Number(double value) { return std::isfinite(value) ? QString::number(value, 'g', 4) : QStringLiteral("-"); }

QString WithUnit(double value, std::string_view unit) {
    // A non-finite value gets no unit, so a missing answer reads "-" rather than "- ohms".
    return unit.empty() || !std::isfinite(value) ? Number(value) : Number(value) + " " + Text(unit);
}

// One mil is 0.0254 mm; ConvertLength multiplies by this toward metric and divides by it back.
constexpr double kMmPerMil = 0.0254;

// Differences beyond this are worth the user's eye: the formula has left its fitted range.
constexpr double kNotablePercent = 5;

// The rect's y is the box's bottom and its height is top minus bottom, so it keeps the section's
// upward-growing coordinates.
QRectF SectionRect(const fieldsolver::Box& box) {
    return QRectF(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}

// A conductor's outline, foot first, counter-clockwise.
QPolygonF Outline(const fieldsolver::Conductor& c, double grow = 0) {
    // An etched conductor carries a narrower top face; without one the top is as wide as the foot.
    const double topLeft = c.topFace ? c.topFace->left : c.box.left;
    const double topRight = c.topFace ? c.topFace->right : c.box.right;
    return QPolygonF({QPointF(c.box.left - grow, c.box.bottom), QPointF(c.box.right + grow, c.box.bottom),
                      QPointF(topRight + grow, c.box.top + grow), QPointF(topLeft - grow, c.box.top + grow)});
}

// The picture of one solution: its sampled potential and the section it was solved over.
FieldPictureData PictureOf(const fieldsolver::Field& field, const fieldsolver::CrossSection& section) {
    // The potential grid is copied, so the picture does not depend on the field's lifetime.
    FieldPictureData data;
    data.extent = SectionRect(field.extent);
    data.columns = field.columns;
    data.rows = field.rows;
    data.potential = field.potential;
    bool pair = false;
    for (const fieldsolver::Conductor& conductor : section.conductors) {
        // Conductors with a negative signal are flagged in the second member; all others widen the
        // focus rectangle.
        data.conductors.push_back({Outline(conductor), conductor.signal < 0});
        if (conductor.signal >= 0) data.focus = data.focus.united(SectionRect(conductor.box));
        // Any conductor at signal 1 marks the section as a pair, which sets the colour scale's low
        // end below.
        pair = pair || conductor.signal == 1;
    }
    // A line is driven at 1 V; a pair is pictured in its odd mode, +1 V and -1 V.
    data.low = pair ? -1.0f : 0.0f;
    data.high = 1;
    // Starts at minus infinity, so a section without layers fails the isfinite test below and gets
    // no coating.
    double stackTop = -INFINITY;
    for (const fieldsolver::Layer& layer : section.layers) {
        data.layers.push_back({layer.bottom, layer.top, layer.er});
        stackTop = std::max(stackTop, layer.top);
    }
    data.planeBelow = section.groundBelow;
    data.planeAbove = section.groundAbove;
    if (section.mask && std::isfinite(stackTop)) {
        // Conformal: over the top of the stack and around every conductor that stands on it.
        const double laminate = section.mask->thickness;
        // With no separate thickness over copper, the copper is coated as thickly as the laminate.
        const double copper = section.mask->onCopper.value_or(laminate);
        if (laminate > 0)
            data.coating.push_back(QPolygonF(QRectF(data.extent.left(), stackTop, data.extent.width(), laminate)));
        if (copper > 0)
            for (const fieldsolver::Conductor& conductor : section.conductors)
                if (std::abs(conductor.box.bottom - stackTop) <= 1e-12)
                    data.coating.push_back(Outline(conductor, copper));
    }
    return data;
}

// A length field's text in the other unit system, the same length.
void ConvertLength(QLineEdit* field, calc::UnitSystem to) {
    // Unreadable text, such as the empty "on copper" field, is left untouched rather than turned
    // into 0.
    bool ok = false;
    const double value = field->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return;
    // For example, 1.4 mil becomes 1.4 × 0.0254 = 0.03556 mm, and 0.03556 mm becomes 1.4 mil
    // again.
    const double converted = to == calc::UnitSystem::Metric ? value * kMmPerMil : value / kMmPerMil;
    const QSignalBlocker quiet(field);  // one request follows, for the new inputs
    field->setText(QString::number(converted, 'g', 6));
}

QLineEdit* ShortField(const QString& text, const char* name, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    // Room for about nine digits, which keeps the rows narrow.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance('0') * 9);
    return field;
}

QString TargetLabel(std::string_view id) {
    // Any id other than these two is labelled "Zo".
    if (id == "zdiff") return "Zdiff";
    if (id == "zcommon") return "Zcommon";
    return "Zo";
}

}  // namespace

FieldPanel::FieldPanel(QWidget* parent) : QGroupBox("Field solver", parent) {
    setObjectName("fieldPanel");
    // Numbers on top, the picture below across the whole width: cross-sections are wide and low.
    auto* numbers = new QVBoxLayout(this);
    numbers->addWidget(BuildSectionRows());
    numbers->addWidget(BuildSynthesisRow());

    // The row grid is filled by Show; BuildSectionRows and BuildSynthesisRow must run first
    // because they create the widgets Request reads.
    rowGrid_ = new QGridLayout;
    rowGrid_->setHorizontalSpacing(16);
    // Column 4 takes the spare width, so the label, closed form, field and difference columns stay
    // at their natural widths.
    rowGrid_->setColumnStretch(4, 1);
    numbers->addLayout(rowGrid_);
    status_ = new QLabel(this);
    status_->setObjectName("fieldStatus");
    status_->setWordWrap(true);
    numbers->addWidget(status_);

    picture_ = new FieldPicture(this);
    numbers->addWidget(picture_, 1);

    // The watchers signal on the GUI thread, so Finished and SynthesisFinished can touch widgets
    // and the panel's state directly.
    connect(&watcher_, &QFutureWatcher<Job>::finished, this, [this] { Finished(); });
    connect(&synthesisWatcher_, &QFutureWatcher<SynthesisJob>::finished, this, [this] { SynthesisFinished(); });
}

// Etch and pour on one row, the solder mask on the next (surface structures only).
QWidget* FieldPanel::BuildSectionRows() {
    auto* rows = new QWidget(this);
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each length unit label is remembered here, so FollowUnits can retitle them all when the unit
    // system changes.
    const auto unit = [this](QWidget* parent) {
        auto* label = new QLabel(parent);
        unitLabels_.push_back(label);
        return label;
    };

    auto* copperRow = new QWidget(rows);
    auto* copper = new QHBoxLayout(copperRow);
    copper->setContentsMargins(0, 0, 0, 0);
    etch_ = new QComboBox(copperRow);
    etch_->setObjectName("etch");
    // The item order must follow design::Etch's values: the current index is cast to that enum
    // when toggling the top width field and in ReadSection.
    etch_->addItems({"none", "1:1", "top width"});
    etch_->setToolTip("The copper's etched profile: the width is the foot; 1:1 undercuts each side by the thickness");
    topWidth_ = ShortField("", "topWidth", copperRow);
    topWidth_->setToolTip("The etched copper's top (narrow face) width");
    // Enabled only while the etch is "top width"; other profiles do not read this field.
    topWidth_->setEnabled(false);
    auto* etchLabel = new QLabel("&Etch", copperRow);
    etchLabel->setBuddy(etch_);
    copper->addWidget(etchLabel);
    copper->addWidget(etch_);
    copper->addWidget(topWidth_);
    copper->addWidget(unit(copperRow));
    pourRow_ = new QWidget(copperRow);
    auto* pour = new QHBoxLayout(pourRow_);
    pour->setContentsMargins(12, 0, 0, 0);
    pourGap_ = ShortField("0", "pourGap", pourRow_);
    pourGap_->setToolTip("A coplanar ground pour this far from the lines on their layer; 0 for none");
    auto* pourLabel = new QLabel("Ground &pour gap", pourRow_);
    pourLabel->setBuddy(pourGap_);
    pour->addWidget(pourLabel);
    pour->addWidget(pourGap_);
    pour->addWidget(unit(pourRow_));
    copper->addWidget(pourRow_);
    copper->addStretch(1);
    layout->addWidget(copperRow);

    maskRow_ = new QWidget(rows);
    auto* mask = new QHBoxLayout(maskRow_);
    mask->setContentsMargins(0, 0, 0, 0);
    // The mask fields start from design::MaskInputs' defaults.
    const design::MaskInputs defaults;
    maskThickness_ = ShortField(QString::number(defaults.thickness), "maskThickness", maskRow_);
    maskThickness_->setToolTip("Solder mask thickness over the bare laminate; 0 for none");
    maskOnCopper_ = ShortField("", "maskOnCopper", maskRow_);
    maskOnCopper_->setPlaceholderText("same");
    maskOnCopper_->setToolTip("Solder mask thickness over the copper; empty: the same as over the laminate");
    maskEr_ = ShortField(QString::number(defaults.er), "maskEr", maskRow_);
    auto* maskLabel = new QLabel("Solder &mask", maskRow_);
    maskLabel->setBuddy(maskThickness_);
    mask->addWidget(maskLabel);
    mask->addWidget(maskThickness_);
    mask->addWidget(unit(maskRow_));
    mask->addSpacing(8);
    mask->addWidget(new QLabel("on copper", maskRow_));
    mask->addWidget(maskOnCopper_);
    mask->addWidget(unit(maskRow_));
    mask->addSpacing(8);
    mask->addWidget(new QLabel("Er", maskRow_));
    mask->addWidget(maskEr_);
    mask->addStretch(1);
    layout->addWidget(maskRow_);

    // Every edit recomputes at once and then tells the owner through sectionEdited_, when one is
    // set.
    for (QLineEdit* field : {maskThickness_, maskOnCopper_, maskEr_, topWidth_, pourGap_})
        connect(field, &QLineEdit::textChanged, this, [this] {
            Request();
            if (sectionEdited_) sectionEdited_();
        });
    connect(etch_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is compared as an Etch value, so this depends on the item order set above.
        topWidth_->setEnabled(index == static_cast<int>(design::Etch::TopWidth));
        Request();
        if (sectionEdited_) sectionEdited_();
    });
    return rows;
}

QWidget* FieldPanel::BuildSynthesisRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 4, 0, 0);
    targetResult_ = new QComboBox(row);
    targetResult_->setObjectName("fieldTarget");
    targetValue_ = ShortField("", "fieldTargetValue", row);
    targetValue_->setToolTip("The impedance to reach, in ohms");
    // Starts at the design library's default field tolerance.
    tolerance_ = ShortField(QString::number(design::kDefaultFieldTolerance), "fieldTolerance", row);
    tolerance_->setToolTip("How near the target the field solver's value must come, in ohms");
    solveFor_ = new QComboBox(row);
    solveFor_->setObjectName("fieldSolveFor");
    solve_ = new QPushButton("Solve with field solver", row);
    solve_->setObjectName("fieldSolve");
    solve_->setToolTip("Find the length that gives the target by the field solver, from the formula's answer");
    synthesisStatus_ = new QLabel(row);
    synthesisStatus_->setObjectName("fieldSolveStatus");
    synthesisStatus_->setWordWrap(true);
    synthesisStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* line = new QHBoxLayout;
    line->addWidget(targetResult_);
    line->addWidget(new QLabel("=", row));
    line->addWidget(targetValue_);
    line->addWidget(new QLabel("± ", row));
    line->addWidget(tolerance_);
    line->addWidget(new QLabel("ohms by", row));
    line->addWidget(solveFor_);
    line->addStretch(1);
    // The button under the target, beside its answer: the row stays narrow enough for small screens.
    auto* answer = new QHBoxLayout;
    answer->addWidget(synthesisStatus_, 1);
    answer->addWidget(solve_, 0, Qt::AlignTop);
    grid->addLayout(line, 0, 0);
    grid->addLayout(answer, 1, 0);
    // The button and Return in the target field start the same synthesis, which ignores requests
    // while one is running.
    connect(solve_, &QPushButton::clicked, this, [this] { StartSynthesis(); });
    connect(targetValue_, &QLineEdit::returnPressed, this, [this] { StartSynthesis(); });
    return row;
}

// The worker holds copies only; waiting here keeps it from outliving the program's last window.
FieldPanel::~FieldPanel() {
    // Destruction blocks until both workers have returned, so the watchers are not destroyed while
    // a job is still running.
    watcher_.waitForFinished();
    synthesisWatcher_.waitForFinished();
}

void FieldPanel::setInputs(const design::Inputs& inputs) {
    // Current structures have no field solution, so the panel hides itself.
    const bool solvable = inputs.structure().family != design::Family::Current;
    setVisible(solvable);
    if (!solvable) {
        inputs_.reset();
        // The bumped generation makes Finished drop a running job's result; clearing pending_
        // keeps it from restarting.
        ++generation_;  // whatever runs now is for another structure
        pending_ = false;
        return;
    }
    // Structures are compared by address, which identifies one catalogue entry.
    const bool structureChanged = !inputs_ || &inputs_->structure() != &inputs.structure();
    maskRow_->setVisible(design::HasSurfaceConductors(inputs.structure()));
    pourRow_->setVisible(design::TakesGroundPour(inputs.structure()));
    // The length fields are converted before the new inputs are stored, so the request below reads
    // them in the new units.
    FollowUnits(inputs.units());
    inputs_.emplace(inputs);
    // Targets and unknowns are rebuilt only for a new structure, so ordinary edits keep the user's
    // choices and target value.
    if (structureChanged) OfferTargets();
    Request();
}

// The structure's field targets and unknowns, the target value from the formula's default.
void FieldPanel::OfferTargets() {
    const design::StructureInfo& structure = inputs_->structure();
    targetResult_->clear();
    for (std::string_view id : design::FieldTargets(structure))
        targetResult_->addItem(TargetLabel(id), QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())));
    solveFor_->clear();
    for (std::string_view id : design::FieldUnknowns(structure))
        solveFor_->addItem(Text(structure.inputs[*structure.input(id)].label),
                           QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())));
    // A default of 50 ohms for single-ended structures and 100 for the rest.
    targetValue_->setText(structure.family == design::Family::SingleEnded ? "50" : "100");
    synthesisStatus_->clear();
}

// Every length field keeps its length when the unit system changes, as the inputs do.
void FieldPanel::FollowUnits(calc::UnitSystem units) {
    for (QLabel* label : unitLabels_) label->setText(Text(design::UnitText(design::Quantity::Length, units)));
    // The first call has no previous unit system and only records one; the mask Er is not a length
    // and is never converted.
    if (lengthUnits_ && *lengthUnits_ != units)
        for (QLineEdit* field : {maskThickness_, maskOnCopper_, topWidth_, pourGap_}) ConvertLength(field, units);
    lengthUnits_ = units;
}

// This overload also shows the reading error in the panel's status line.
std::optional<design::SectionOptions> FieldPanel::ReadSection() {
    QString error;
    std::optional<design::SectionOptions> section = ReadSection(&error);
    if (!section) ShowError(error);
    return section;
}

std::optional<design::SectionOptions> FieldPanel::ReadSection(QString* error) const {
    design::SectionOptions section;
    // Each failed read names its field in the error and stops the reading at the first bad field.
    const auto read = [error](QLineEdit* field, const char* what, double& value) {
        bool ok = false;
        value = field->text().trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) return true;
        *error = QString("The %1 is not a number.").arg(what);
        return false;
    };
    // The max guards against an index of -1 when the combo box is empty, which falls back to the
    // first profile.
    section.etch = static_cast<design::Etch>(std::max(0, etch_->currentIndex()));
    if (section.etch == design::Etch::TopWidth && !read(topWidth_, "top width", section.topWidth)) return std::nullopt;
    // isVisibleTo checks the row against this panel, so a hidden pour row leaves the gap at
    // SectionOptions' default even while the panel itself is shown.
    if (pourRow_->isVisibleTo(this) && !read(pourGap_, "ground pour gap", section.pourGap)) return std::nullopt;
    // Structures without surface conductors ignore every mask field.
    if (!maskRow_->isVisibleTo(this)) return section;
    if (!read(maskThickness_, "solder mask thickness", section.mask.thickness)) return std::nullopt;
    // An empty field leaves onCopper unset, which PictureOf reads as the laminate thickness.
    if (!maskOnCopper_->text().trimmed().isEmpty()) {
        double onCopper = 0;
        if (!read(maskOnCopper_, "solder mask thickness on copper", onCopper)) return std::nullopt;
        section.mask.onCopper = onCopper;
    }
    if (!read(maskEr_, "solder mask Er", section.mask.er)) return std::nullopt;
    return section;
}

void FieldPanel::Request() {
    if (!inputs_) return;
    // The generation advances even when the run is only queued, so the running job's answer is
    // already stale.
    ++generation_;
    if (running_) {
        // At most one check runs at a time; several edits in a row cause a single restart.
        pending_ = true;  // started from the latest inputs once the running one is done
        ShowComputing();
        return;
    }
    Start();
}

void FieldPanel::ShowComputing() {
    status_->setStyleSheet(QString());
    status_->setText("Computing...");
    for (QWidget* widget : rowWidgets_) widget->setEnabled(false);  // the last answer, greyed until the next
}

void FieldPanel::Start() {
    const std::optional<design::SectionOptions> section = ReadSection();
    // On a reading error ShowError has already cleared the rows and running_ stays false, so the
    // next edit starts afresh.
    if (!section) return;
    ShowComputing();
    running_ = true;
    // The worker captures copies of the inputs, section and generation, and reaches no widget or
    // member.
    watcher_.setFuture(QtConcurrent::run([inputs = *inputs_, section = *section, generation = generation_] {
        QElapsedTimer clock;
        clock.start();
        Job job;
        job.generation = generation;
        job.check = design::CheckWithField(inputs, section);
        // The cross-section is rebuilt only when there is a solution to draw over it.
        if (job.check.field.solution) job.section = design::BuildCrossSection(inputs, section).section;
        job.seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        return job;
    }));
}

void FieldPanel::StartSynthesis() {
    // Nothing happens without inputs, while a synthesis is running, or with no targets or unknowns
    // to choose from.
    if (!inputs_ || synthesisRunning_ || targetResult_->count() == 0 || solveFor_->count() == 0) return;
    bool ok = false;
    const double target = targetValue_->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(target)) {
        synthesisStatus_->setText("The target is not a number.");
        return;
    }
    const double tolerance = tolerance_->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(tolerance)) {
        synthesisStatus_->setText("The tolerance is not a number.");
        return;
    }
    const std::optional<design::SectionOptions> section = ReadSection();
    if (!section) {
        // ReadSection has just written its error to status_; the same text is repeated beside the
        // solve button.
        synthesisStatus_->setText(status_->text());
        return;
    }
    // The ids outlive the run: they point into the catalogue, not at the combo boxes' text.
    const design::StructureInfo& structure = inputs_->structure();
    const std::string result = targetResult_->currentData().toString().toStdString();
    const std::string unknown = solveFor_->currentData().toString().toStdString();
    design::FieldTarget request;
    // The request keeps string_views, so they are taken from the catalogue's own ids rather than
    // from the local strings, which go out of scope before the run ends.
    for (std::string_view id : design::FieldTargets(structure))
        if (id == result) request.result = id;
    request.unknown = structure.inputs[*structure.input(unknown)].id;
    request.value = target;
    request.tolerance = tolerance;
    synthesisRunning_ = true;
    solve_->setEnabled(false);
    synthesisStatus_->setStyleSheet(QString());
    synthesisStatus_->setText("Solving with the field solver...");
    synthesisWatcher_.setFuture(
        QtConcurrent::run([inputs = *inputs_, section = *section, request, generation = generation_] {
            QElapsedTimer clock;
            clock.start();
            SynthesisJob job;
            job.generation = generation;
            job.synthesis = design::SynthesizeWithField(inputs, section, request);
            job.seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
            return job;
        }));
}

void FieldPanel::SynthesisFinished() {
    synthesisRunning_ = false;
    solve_->setEnabled(true);
    // The button is re-enabled before any early return, so a hidden panel still accepts the next
    // synthesis.
    const SynthesisJob& job = synthesisWatcher_.future().result();
    const design::FieldSynthesis& s = job.synthesis;
    if (!inputs_) return;
    const design::StructureInfo& structure = inputs_->structure();
    const std::optional<std::size_t> index = structure.input(solveFor_->currentData().toString().toStdString());
    const QString unit = Text(design::UnitText(design::Quantity::Length, inputs_->units()));
    const QString name = index ? Text(structure.inputs[*index].id) : QString();
    // For example "12 solves, 0.42 s".
    const QString timing = QString("%1 solves, %2 s").arg(s.solves).arg(job.seconds, 0, 'f', 2);
    QString text;
    switch (s.status) {
        case design::SynthesisStatus::Solved:
            text = QString("Solved: %1 = %2 %3 gives %4 = %5 ohms by the field solver (%6; from %7 %3%8).")
                       .arg(name, Number(s.unknown), unit, TargetLabel(s.result), QString::number(s.achieved, 'f', 2),
                            timing, Number(s.start),
                            s.startFromClosedForm ? QString(", the formula's answer") : QString());
            break;
        case design::SynthesisStatus::Unreachable:
            text = "Out of reach: " + Text(s.message) + " (" + timing + ").";
            break;
        case design::SynthesisStatus::InvalidRequest: text = "Cannot solve: " + Text(s.message); break;
    }
    // Anything but a solved answer is shown in red.
    synthesisStatus_->setStyleSheet(s.status == design::SynthesisStatus::Solved ? QString() : "color: #c00000;");
    // An invalid request has nothing to apply; any edit since the start bumps generation_ and
    // leaves the answer only reported.
    if (s.status != design::SynthesisStatus::InvalidRequest && index) {
        if (job.generation != generation_) text += " The inputs changed meanwhile: not applied.";
        else if (apply_) apply_(structure.inputs[*index].id, s.unknown);
    }
    synthesisStatus_->setText(text);
}

void FieldPanel::Finished() {
    running_ = false;
    // The finished job is stale, so it is discarded unseen and a new one starts from the current
    // inputs.
    if (pending_) {
        pending_ = false;
        Start();
        return;
    }
    const Job& job = watcher_.future().result();
    if (job.generation != generation_ || !inputs_) return;  // a structure change or a refused mask since
    Show(job);
}

void FieldPanel::ShowError(const QString& text) {
    // Clears the previous answer's rows and picture, so an error never sits beside old numbers.
    for (QWidget* widget : rowWidgets_) delete widget;
    rowWidgets_.clear();
    picture_->setData({});
    status_->setStyleSheet("color: #c00000;");
    status_->setText(text);
}

void FieldPanel::Show(const Job& job) {
    const design::FieldCheck& check = job.check;
    // The check's own error takes precedence; otherwise the field solver's error explains the
    // missing solution.
    if (!check.error.empty() || !check.field.solution) {
        ShowError(Text(check.error.empty() ? check.field.error : check.error));
        // resultsShown_ counts every answer shown, errors included.
        ++resultsShown_;
        return;
    }
    for (QWidget* widget : rowWidgets_) delete widget;
    rowWidgets_.clear();
    const design::StructureInfo& structure = inputs_->structure();
    int row = 0;
    for (const design::FieldRow& fieldRow : check.rows) {
        const std::optional<std::size_t> result = structure.result(fieldRow.id);
        // An id that is not among the structure's results is shown without a unit.
        const std::string_view unit =
            result ? design::UnitText(structure.results[*result].quantity, inputs_->units()) : std::string_view();
        const QString id = Text(fieldRow.id);
        auto* label = new QLabel(Text(fieldRow.label), this);
        auto* closedForm = new QLabel(WithUnit(fieldRow.closedForm, unit), this);
        closedForm->setObjectName("closedForm:" + id);
        auto* field = new QLabel("field " + WithUnit(fieldRow.field, unit), this);
        field->setObjectName("field:" + id);
        auto* difference = new QLabel(this);
        difference->setObjectName("difference:" + id);
        if (std::isfinite(fieldRow.differencePercent)) {
            // For example "+3.2 %"; beyond ±5 %, such as "-6.0 %", it turns red.
            difference->setText(QString::asprintf("%+.1f %%", fieldRow.differencePercent));
            if (std::abs(fieldRow.differencePercent) > kNotablePercent) difference->setStyleSheet("color: #c00000;");
        } else {
            difference->setText("-");
        }
        difference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* cell : {closedForm, field, difference}) cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rowGrid_->addWidget(label, row, 0);
        rowGrid_->addWidget(closedForm, row, 1);
        rowGrid_->addWidget(field, row, 2);
        rowGrid_->addWidget(difference, row, 3);
        rowWidgets_.insert(rowWidgets_.end(), {label, closedForm, field, difference});
        for (QLabel* cell : {label, closedForm, field, difference}) cell->show();  // now, not on the next event
        ++row;
    }
    const fieldsolver::Solution& solution = *check.field.solution;
    // Successful timing is shown in the palette's muted colour, unlike the red of errors.
    status_->setStyleSheet("color: palette(mid);");
    // For example "1234 unknowns, 0.42 s".
    QString status = QString("%1 unknowns, %2 s").arg(solution.unknowns).arg(job.seconds, 0, 'f', 2);
    if (design::FieldOnly(structure))
        status.prepend("No formula for this structure: the field solver's values stand alone. ");
    status_->setText(status);
    // Without a rebuilt section there is nothing to draw over, so the picture is cleared.
    if (job.section) picture_->setData(PictureOf(solution.field, *job.section));
    else picture_->setData({});
    ++resultsShown_;
}

}  // namespace gui
