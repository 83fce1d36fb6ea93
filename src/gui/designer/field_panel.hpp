#pragma once

// The designer's "Field solver" group: the structure's cross-section solved in the background on
// every input change, its Zo (and Er effective or Zdiff) beside the closed form with the difference
// in percent, the solder mask inputs of surface structures, and a picture of the potential.
//
// One computation runs at a time. A change while it runs waits for it and then starts from the
// latest inputs; every request has a generation, and a result is shown only when it belongs to
// the latest one, so a stale answer never reaches the screen.

#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QGroupBox>

#include "design/field_check.hpp"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace gui {

class FieldPicture;

class FieldPanel : public QGroupBox {
public:
    explicit FieldPanel(QWidget* parent = nullptr);
    ~FieldPanel() override;

    // The designer's inputs changed: computes them again. Structures with no cross-section (the
    // conductor current calculator) hide the panel and compute nothing.
    void setInputs(const design::Inputs& inputs);

    // From a request until its answer is on screen (or dropped for a newer one).
    bool computing() const { return running_; }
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

    void Request();
    void Start();
    void Finished();
    void ShowComputing();
    void Show(const Job& job);
    void ShowError(const QString& text);
    std::optional<design::MaskInputs> ReadMask();
    void FollowUnits(design::Units units);

    std::optional<design::Inputs> inputs_;
    std::optional<design::Units> maskUnits_;  // of the mask thickness as typed
    QFutureWatcher<Job> watcher_;
    unsigned generation_ = 0;  // of the latest request
    bool running_ = false;     // a computation is out; its answer not yet handled
    bool pending_ = false;     // a request came in while a computation ran
    int resultsShown_ = 0;

    QWidget* maskRow_ = nullptr;
    QLineEdit* maskThickness_ = nullptr;
    QLineEdit* maskEr_ = nullptr;
    QLabel* maskUnit_ = nullptr;
    QGridLayout* rowGrid_ = nullptr;
    std::vector<QWidget*> rowWidgets_;
    QLabel* status_ = nullptr;
    FieldPicture* picture_ = nullptr;
};

}  // namespace gui
