#pragma once

// The designer's "Field solver" group: the structure's cross-section solved in the background on
// every input change, its Zo (and Er effective or Zdiff) beside the closed form with the difference
// in percent, what only the field sees (the copper's etch, a coplanar ground pour, the solder mask
// of surface structures), a picture of the potential, and "Solve with field solver": a length
// solved for a target Zo, Zdiff or Zcommon by the field solver itself.
//
// One computation runs at a time. A change while it runs waits for it and then starts from the
// latest inputs; every request has a generation, and a result is shown only when it belongs to
// the latest one, so a stale answer never reaches the screen. A synthesis runs beside it, one at a
// time; its answer is put into the designer's inputs only if they have not changed meanwhile.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QFutureWatcher>
#include <QGroupBox>

#include "design/field_check.hpp"
#include "design/field_synthesis.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {

class FieldPicture;

class FieldPanel : public QGroupBox {
public:
    explicit FieldPanel(QWidget* parent = nullptr);
    ~FieldPanel() override;

    // The designer's inputs changed: computes them again. Structures with no cross-section (the
    // conductor current calculator) hide the panel and compute nothing.
    void setInputs(const design::Inputs& inputs);

    // Where a field synthesis puts its answer: the designer's input `id` set to `value`.
    void setApplyInput(std::function<void(std::string_view id, double value)> apply) { apply_ = std::move(apply); }

    // The etch, pour and mask as typed; empty when one of them is not a number.
    std::optional<design::SectionOptions> sectionOptions() const {
        QString error;
        return inputs_ ? ReadSection(&error) : std::nullopt;
    }
    // Called after the user edits one of them.
    void setSectionEdited(std::function<void()> edited) { sectionEdited_ = std::move(edited); }

    // From a request until its answer is on screen (or dropped for a newer one).
    bool computing() const { return running_; }
    bool synthesising() const { return synthesisRunning_; }
    // How many results have been put on screen (each one the answer to the latest request).
    int resultsShown() const { return resultsShown_; }
    const FieldPicture& picture() const { return *picture_; }

private:
    // What one background computation hands back.
    struct Job {
        unsigned generation = 0;
        design::FieldCheck check;
        std::optional<fieldsolver::CrossSection> section;
        double seconds = 0;
    };
    struct SynthesisJob {
        unsigned generation = 0;
        design::FieldSynthesis synthesis;
        double seconds = 0;
    };

    QWidget* BuildSectionRows();
    QWidget* BuildSynthesisRow();
    void Request();
    void Start();
    void Finished();
    void ShowComputing();
    void Show(const Job& job);
    void ShowError(const QString& text);
    std::optional<design::SectionOptions> ReadSection();
    std::optional<design::SectionOptions> ReadSection(QString* error) const;
    void FollowUnits(calc::UnitSystem units);
    void OfferTargets();
    void StartSynthesis();
    void SynthesisFinished();

    std::optional<design::Inputs> inputs_;
    std::optional<calc::UnitSystem> lengthUnits_;  // of the length fields as typed
    QFutureWatcher<Job> watcher_;
    QFutureWatcher<SynthesisJob> synthesisWatcher_;
    unsigned generation_ = 0;  // of the latest request
    bool running_ = false;     // a computation is out; its answer not yet handled
    bool pending_ = false;     // a request came in while a computation ran
    bool synthesisRunning_ = false;
    int resultsShown_ = 0;
    std::function<void(std::string_view, double)> apply_;
    std::function<void()> sectionEdited_;

    QWidget* maskRow_ = nullptr;
    QLineEdit* maskThickness_ = nullptr;
    QLineEdit* maskOnCopper_ = nullptr;
    QLineEdit* maskEr_ = nullptr;
    QComboBox* etch_ = nullptr;
    QLineEdit* topWidth_ = nullptr;
    QWidget* pourRow_ = nullptr;
    QLineEdit* pourGap_ = nullptr;
    std::vector<QLabel*> unitLabels_;  // beside every length field

    QComboBox* targetResult_ = nullptr;
    QLineEdit* targetValue_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QComboBox* solveFor_ = nullptr;
    QPushButton* solve_ = nullptr;
    QLabel* synthesisStatus_ = nullptr;

    QGridLayout* rowGrid_ = nullptr;
    std::vector<QWidget*> rowWidgets_;
    QLabel* status_ = nullptr;
    FieldPicture* picture_ = nullptr;
};

}  // namespace gui
