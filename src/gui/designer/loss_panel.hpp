#pragma once

// The designer's "Loss" tab: the structure's cross-section with frequency-dependent materials,
// its insertion loss against frequency stacked by cause (conductor, roughness, dielectric), Zo
// and Er effective against frequency, a loss budget, and the table as CSV or Touchstone.
//
// The static part (the field solve and what the loss needs from it) runs in the background, one
// at a time, and only when the geometry changes (Df, copper and roughness refit the solved model
// on the spot); a request has a generation, and a model that is not of the latest one is dropped.
// Nothing is solved while the tab is hidden. A new sweep, length, mode or budget only evaluates the
// prepared model again, on the spot: each frequency costs a few small matrix steps.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QWidget>

#include "design/field_geometry.hpp"
#include "design/structures.hpp"
#include "loss/closed_form_section.hpp"
#include "loss/loss_model.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace gui {

class LossPlot;

class LossPanel : public QWidget {
public:
    explicit LossPanel(QWidget* parent = nullptr);
    ~LossPanel() override;

    // Where the cross-section's etch, pour and mask come from (the field solver's inputs); without
    // it the section is plain.
    void setSectionSource(std::function<std::optional<design::SectionOptions>()> source) {
        section_ = std::move(source);
    }

    // The designer's inputs changed (or the section's options): the geometry is solved again.
    void setInputs(const design::Inputs& inputs);
    void sectionChanged();

    // From a request until its model is on screen (or dropped for a newer one).
    bool computing() const { return running_; }
    // How many static solves have been started.
    int preparations() const { return preparations_; }
    const LossPlot& plot() const { return *plot_; }
    // The points on screen (empty when the inputs are refused).
    const std::vector<loss::FrequencyPoint>& points() const { return points_; }

    // Exports; false (and the reason on the panel) when there is nothing to write or the file
    // cannot be written.
    bool exportCsv(const QString& path);
    // A pair's file has its lines' near and far ends as ports, or with `mixedMode` its
    // differential and common modes (D1, D2, C1, C2).
    bool exportTouchstone(const QString& path, bool mixedMode = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The inputs read each time the prepared model is evaluated.
    struct View {
        std::vector<double> frequencies;  // Hz
        double length = 0;                // m
        double budgetDb = 0, budgetFrequency = 0;
        double referenceImpedance = 50;
    };
    struct Job {
        unsigned generation = 0;
        std::shared_ptr<const loss::LossModel> model;
        std::string error;
        double seconds = 0;
    };

    QWidget* BuildMaterialRows();
    QWidget* BuildSweepRows();
    QWidget* BuildExportRow();
    void FollowUnits(calc::UnitSystem units);
    // The materials' inputs, as the static part takes them.
    std::optional<loss::LossSetup> ReadMaterials();
    std::optional<View> ReadView();
    void MaterialsChanged();
    // The solved model with the materials as typed; a static solve where it cannot be.
    void Refit();
    void Request();
    void Start();
    void Finished();
    void Evaluate();
    void ShowError(const QString& text);
    void ShowBudget(const View& view);
    void OfferModes();
    loss::ModeChoice Mode() const;
    const loss::ModeValues* ModeOf(const loss::FrequencyPoint& point) const;
    QString ReadoutAt(QPoint viewportPoint) const;
    QString ClosedFormAt(const loss::FrequencyPoint& point) const;
    double LengthUnit() const;     // metres per shown length unit (in or mm)
    double PerLengthUnit() const;  // metres per unit of the loss per length (in or cm)
    QString NothingToExport(bool touchstone) const;
    bool Refuse(const QString& why);  // the reason on the panel, in red; false
    void ExportWithDialog(bool touchstone);

    std::function<std::optional<design::SectionOptions>()> section_;
    std::optional<design::Inputs> inputs_;
    std::optional<fieldsolver::CrossSection> crossSection_;
    std::optional<loss::ClosedFormLine> closedForm_;  // the formulas' line, when the section is one
    QString geometryError_;                           // why the inputs have no cross-section
    std::optional<calc::UnitSystem> units_;

    QFutureWatcher<Job> watcher_;
    unsigned generation_ = 0;  // of the latest static request
    bool running_ = false;
    bool pending_ = false;
    bool waiting_ = false;  // a request came in while the panel was hidden
    int preparations_ = 0;
    // The latest static solve of the cross-section on screen, with whatever materials it had: what
    // a change of materials refits.
    std::shared_ptr<const loss::LossModel> solved_;
    std::shared_ptr<const loss::LossModel> model_;  // of the latest geometry and materials, once ready
    double solveSeconds_ = 0;
    std::vector<loss::FrequencyPoint> points_;
    View shown_;  // the view of `points_`

    QLineEdit* df_ = nullptr;
    QLineEdit* dfFrequency_ = nullptr;
    QLineEdit* conductivity_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QComboBox* roughnessModel_ = nullptr;
    QComboBox* roughnessMeasure_ = nullptr;
    QLineEdit* treated_ = nullptr;
    QLineEdit* drum_ = nullptr;
    QLineEdit* planes_ = nullptr;
    std::vector<QLabel*> roughnessUnits_;

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QSpinBox* pointCount_ = nullptr;
    QCheckBox* log_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLabel* lengthUnit_ = nullptr;
    QComboBox* show_ = nullptr;
    QComboBox* mode_ = nullptr;
    QLineEdit* budget_ = nullptr;
    QLineEdit* budgetFrequency_ = nullptr;
    QLabel* budgetAnswer_ = nullptr;

    QLineEdit* referenceImpedance_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* readout_ = nullptr;
    LossPlot* plot_ = nullptr;
};

}  // namespace gui
