#pragma once

// The field solves of a stackup, off the window's thread: every rule on every layer evaluated
// (on each change of the stackup), or every width solved (on request), each (rule, layer) a task
// of the thread pool so both cores work and the progress counts them. A new evaluation cancels
// the one running; an answer is handed on only for the revision it was asked for, so a stale
// answer never reaches the tables.

#include <functional>
#include <memory>
#include <vector>

#include <QFutureWatcher>

#include "stackup/impedance.hpp"

namespace gui {

class BackgroundSolves {
public:
    struct Cell {
        int rule, entry;
    };
    using Results = std::vector<std::vector<stackup::LayerResult>>;
    using Solutions = std::vector<std::vector<stackup::WidthSolution>>;

    BackgroundSolves();
    ~BackgroundSolves();

    // Evaluates `stackup` (at `revision`); `done` gets the results when they are the latest.
    void Evaluate(const stackup::Stackup& stackup, unsigned revision);
    // Solves every rule layer's width (or spacing, for pairs) on `grid`; `solved` gets the answers
    // with the revision they belong to (the window applies them only if nothing changed since).
    bool SolveWidths(const stackup::Stackup& stackup, unsigned revision, stackup::SolveFor what, double grid);

    bool evaluating() const { return evaluating_; }
    bool solving() const { return solving_; }

    std::function<void(const Results&)> done;
    std::function<void(const Solutions&, unsigned revision)> solved;
    // Progress of the running work: finished tasks of all (0 of 0 when idle).
    std::function<void(int finished, int all)> progress;

private:
    static std::vector<Cell> Cells(const stackup::Stackup& stackup);
    void EvaluationFinished();
    void SolvingFinished();
    void ReportProgress();

    QFutureWatcher<stackup::LayerResult> evaluation_;
    QFutureWatcher<stackup::WidthSolution> solving_watcher_;
    std::shared_ptr<const stackup::Stackup> evaluated_, solvedStackup_;
    std::vector<Cell> evaluatedCells_, solvedCells_;
    unsigned evaluatedRevision_ = 0, solvedRevision_ = 0;
    bool evaluating_ = false;
    bool solving_ = false;
};

}  // namespace gui
