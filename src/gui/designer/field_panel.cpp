#include "gui/designer/field_panel.hpp"

#include <algorithm>
#include <cmath>

#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "gui/designer/field_picture.hpp"

namespace gui {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Number(double value) { return std::isfinite(value) ? QString::number(value, 'g', 4) : QStringLiteral("-"); }

QString WithUnit(double value, std::string_view unit) {
    return unit.empty() || !std::isfinite(value) ? Number(value) : Number(value) + " " + Text(unit);
}

constexpr double kMmPerMil = 0.0254;

// Differences beyond this are worth the user's eye: the formula has left its fitted range.
constexpr double kNotablePercent = 5;

QRectF SectionRect(const fieldsolver::Box& box) {
    return QRectF(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}

// The picture of one solution: its sampled potential and the section it was solved over.
FieldPictureData PictureOf(const fieldsolver::Field& field, const fieldsolver::CrossSection& section) {
    FieldPictureData data;
    data.extent = SectionRect(field.extent);
    data.columns = field.columns;
    data.rows = field.rows;
    data.potential = field.potential;
    for (const fieldsolver::Conductor& conductor : section.conductors) {
        data.conductors.push_back(SectionRect(conductor.box));
        if (conductor.signal >= 0) data.focus = data.focus.united(SectionRect(conductor.box));
    }
    // A line is driven at 1 V; a pair is pictured in its odd mode, +1 V and -1 V.
    data.low = std::any_of(section.conductors.begin(), section.conductors.end(),
                           [](const fieldsolver::Conductor& conductor) { return conductor.signal == 1; })
                   ? -1.0f
                   : 0.0f;
    data.high = 1;
    double stackTop = -INFINITY;
    for (const fieldsolver::Layer& layer : section.layers) {
        for (const double edge : {layer.bottom, layer.top})
            if (std::find(data.layerEdges.begin(), data.layerEdges.end(), edge) == data.layerEdges.end())
                data.layerEdges.push_back(edge);
        stackTop = std::max(stackTop, layer.top);
    }
    data.planeBelow = section.groundBelow;
    data.planeAbove = section.groundAbove;
    if (section.mask && section.mask->thickness > 0 && std::isfinite(stackTop)) {
        // Conformal: over the top of the stack and around every conductor that sits on it.
        const double t = section.mask->thickness;
        data.coating.push_back(QRectF(data.extent.left(), stackTop, data.extent.width(), t));
        for (const fieldsolver::Conductor& conductor : section.conductors)
            if (conductor.box.bottom <= stackTop + t && conductor.box.top >= stackTop)
                data.coating.push_back(SectionRect(
                    {conductor.box.left - t, conductor.box.bottom, conductor.box.right + t, conductor.box.top + t}));
    }
    return data;
}

}  // namespace

FieldPanel::FieldPanel(QWidget* parent) : QGroupBox("Field solver", parent) {
    setObjectName("fieldPanel");
    // Numbers on top, the picture below across the whole width: cross-sections are wide and low.
    auto* numbers = new QVBoxLayout(this);

    maskRow_ = new QWidget(this);
    auto* mask = new QHBoxLayout(maskRow_);
    mask->setContentsMargins(0, 0, 0, 0);
    const design::MaskInputs defaults;
    maskThickness_ = new QLineEdit(QString::number(defaults.thickness), maskRow_);
    maskThickness_->setObjectName("maskThickness");
    maskThickness_->setToolTip("Solder mask thickness over the surface conductors; 0 for none");
    maskEr_ = new QLineEdit(QString::number(defaults.er), maskRow_);
    maskEr_->setObjectName("maskEr");
    maskUnit_ = new QLabel(maskRow_);
    auto* maskLabel = new QLabel("Solder &mask", maskRow_);
    maskLabel->setBuddy(maskThickness_);
    for (QLineEdit* field : {maskThickness_, maskEr_}) {
        field->setMaximumWidth(fontMetrics().horizontalAdvance('0') * 9);
        connect(field, &QLineEdit::textChanged, this, [this] { Request(); });
    }
    mask->addWidget(maskLabel);
    mask->addWidget(maskThickness_);
    mask->addWidget(maskUnit_);
    mask->addSpacing(8);
    mask->addWidget(new QLabel("Er", maskRow_));
    mask->addWidget(maskEr_);
    mask->addStretch(1);
    numbers->addWidget(maskRow_);

    rowGrid_ = new QGridLayout;
    rowGrid_->setHorizontalSpacing(16);
    rowGrid_->setColumnStretch(4, 1);
    numbers->addLayout(rowGrid_);
    status_ = new QLabel(this);
    status_->setObjectName("fieldStatus");
    status_->setWordWrap(true);
    numbers->addWidget(status_);

    picture_ = new FieldPicture(this);
    numbers->addWidget(picture_, 1);

    connect(&watcher_, &QFutureWatcher<Job>::finished, this, [this] { Finished(); });
}

// The worker holds copies only; waiting here keeps it from outliving the program's last window.
FieldPanel::~FieldPanel() { watcher_.waitForFinished(); }

void FieldPanel::setInputs(const design::Inputs& inputs) {
    const bool solvable = inputs.structure().family != design::Family::Current;
    setVisible(solvable);
    if (!solvable) {
        inputs_.reset();
        ++generation_;  // whatever runs now is for another structure
        pending_ = false;
        return;
    }
    const bool surface = design::HasSurfaceConductors(inputs.structure());
    maskRow_->setVisible(surface);
    FollowUnits(inputs.units());
    inputs_.emplace(inputs);
    Request();
}

// The mask thickness keeps its length when the unit system changes, as the inputs do.
void FieldPanel::FollowUnits(design::Units units) {
    maskUnit_->setText(Text(design::UnitText(design::Quantity::Length, units)));
    if (maskUnits_ && *maskUnits_ != units) {
        bool ok = false;
        const double thickness = maskThickness_->text().trimmed().toDouble(&ok);
        if (ok && std::isfinite(thickness)) {
            const double converted = units == design::Units::Metric ? thickness * kMmPerMil : thickness / kMmPerMil;
            const QSignalBlocker quiet(maskThickness_);  // one request follows, for the new inputs
            maskThickness_->setText(QString::number(converted, 'g', 6));
        }
    }
    maskUnits_ = units;
}

std::optional<design::MaskInputs> FieldPanel::ReadMask() {
    design::MaskInputs mask;
    if (!maskRow_->isVisibleTo(this)) return mask;
    bool thicknessOk = false;
    bool erOk = false;
    mask.thickness = maskThickness_->text().trimmed().toDouble(&thicknessOk);
    mask.er = maskEr_->text().trimmed().toDouble(&erOk);
    if (!thicknessOk || !std::isfinite(mask.thickness)) {
        ShowError("The solder mask thickness is not a number.");
        return std::nullopt;
    }
    if (!erOk || !std::isfinite(mask.er)) {
        ShowError("The solder mask Er is not a number.");
        return std::nullopt;
    }
    return mask;
}

void FieldPanel::Request() {
    if (!inputs_) return;
    ++generation_;
    if (running_) {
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
    const std::optional<design::MaskInputs> mask = ReadMask();
    if (!mask) return;
    ShowComputing();
    running_ = true;
    watcher_.setFuture(QtConcurrent::run([inputs = *inputs_, mask = *mask, generation = generation_] {
        QElapsedTimer clock;
        clock.start();
        Job job;
        job.generation = generation;
        job.check = design::CheckWithField(inputs, mask);
        if (job.check.field.solution) job.section = design::BuildCrossSection(inputs, mask).section;
        job.seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        return job;
    }));
}

void FieldPanel::Finished() {
    running_ = false;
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
    for (QWidget* widget : rowWidgets_) delete widget;
    rowWidgets_.clear();
    picture_->setData({});
    status_->setStyleSheet("color: #c00000;");
    status_->setText(text);
}

void FieldPanel::Show(const Job& job) {
    const design::FieldCheck& check = job.check;
    if (!check.error.empty() || !check.field.solution) {
        ShowError(Text(check.error.empty() ? check.field.error : check.error));
        ++resultsShown_;
        return;
    }
    for (QWidget* widget : rowWidgets_) delete widget;
    rowWidgets_.clear();
    const design::StructureInfo& structure = inputs_->structure();
    int row = 0;
    for (const design::FieldRow& fieldRow : check.rows) {
        const std::optional<std::size_t> result = structure.result(fieldRow.id);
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
    status_->setStyleSheet("color: palette(mid);");
    status_->setText(QString("%1 unknowns, %2 s").arg(solution.unknowns).arg(job.seconds, 0, 'f', 2));
    if (job.section) picture_->setData(PictureOf(solution.field, *job.section));
    else picture_->setData({});
    ++resultsShown_;
}

}  // namespace gui
