#include "gui/stackup/background_solves.hpp"

#include <QtConcurrent/QtConcurrentMap>

namespace gui {

BackgroundSolves::BackgroundSolves() {
    QObject::connect(&evaluation_, &QFutureWatcherBase::finished, [this] { EvaluationFinished(); });
    QObject::connect(&solving_watcher_, &QFutureWatcherBase::finished, [this] { SolvingFinished(); });
    for (QFutureWatcherBase* watcher :
         {static_cast<QFutureWatcherBase*>(&evaluation_), static_cast<QFutureWatcherBase*>(&solving_watcher_)})
        QObject::connect(watcher, &QFutureWatcherBase::progressValueChanged, [this] { ReportProgress(); });
}

// The tasks already running finish on the pool with their own copy of the stackup; nobody
// waits for them and their answers go nowhere.
BackgroundSolves::~BackgroundSolves() {
    evaluation_.disconnect();
    solving_watcher_.disconnect();
    evaluation_.cancel();
    solving_watcher_.cancel();
}

std::vector<BackgroundSolves::Cell> BackgroundSolves::Cells(const stackup::Stackup& stackup) {
    std::vector<Cell> cells;
    for (std::size_t r = 0; r < stackup.rules.size(); ++r)
        for (std::size_t e = 0; e < stackup.rules[r].layers.size(); ++e)
            cells.push_back({static_cast<int>(r), static_cast<int>(e)});
    return cells;
}

void BackgroundSolves::Evaluate(const stackup::Stackup& stackup, unsigned revision) {
    evaluation_.cancel();
    evaluated_ = std::make_shared<const stackup::Stackup>(stackup);
    evaluatedCells_ = Cells(stackup);
    evaluatedRevision_ = revision;
    evaluating_ = true;
    evaluation_.setFuture(QtConcurrent::mapped(
        std::vector<Cell>(evaluatedCells_),
        [board = evaluated_](const Cell& cell) { return stackup::Evaluate(*board, cell.rule, cell.entry); }));
    ReportProgress();
}

bool BackgroundSolves::SolveWidths(const stackup::Stackup& stackup, unsigned revision, stackup::SolveFor what,
                                   double grid) {
    if (solving_) return false;
    solvedStackup_ = std::make_shared<const stackup::Stackup>(stackup);
    solvedCells_ = Cells(stackup);
    solvedRevision_ = revision;
    solving_ = true;
    solving_watcher_.setFuture(
        QtConcurrent::mapped(std::vector<Cell>(solvedCells_), [board = solvedStackup_, what, grid](const Cell& cell) {
            // Only a pair has a spacing to solve; a single line always solves its width.
            const bool pair = stackup::IsDifferential(board->rules[static_cast<std::size_t>(cell.rule)].kind);
            return stackup::SolveWidth(*board, cell.rule, cell.entry, pair ? what : stackup::SolveFor::Width, grid);
        }));
    ReportProgress();
    return true;
}

void BackgroundSolves::EvaluationFinished() {
    if (evaluation_.isCanceled()) return;  // a newer evaluation has been started
    evaluating_ = false;
    Results results(evaluated_->rules.size());
    for (std::size_t r = 0; r < results.size(); ++r) results[r].resize(evaluated_->rules[r].layers.size());
    const QList<stackup::LayerResult> answers = evaluation_.future().results();
    for (qsizetype i = 0; i < answers.size() && i < static_cast<qsizetype>(evaluatedCells_.size()); ++i) {
        const Cell cell = evaluatedCells_[static_cast<std::size_t>(i)];
        results[static_cast<std::size_t>(cell.rule)][static_cast<std::size_t>(cell.entry)] = answers[i];
    }
    ReportProgress();
    if (done) done(results);
}

void BackgroundSolves::SolvingFinished() {
    solving_ = false;
    Solutions solutions(solvedStackup_->rules.size());
    for (std::size_t r = 0; r < solutions.size(); ++r) solutions[r].resize(solvedStackup_->rules[r].layers.size());
    const QList<stackup::WidthSolution> answers = solving_watcher_.future().results();
    for (qsizetype i = 0; i < answers.size() && i < static_cast<qsizetype>(solvedCells_.size()); ++i) {
        const Cell cell = solvedCells_[static_cast<std::size_t>(i)];
        solutions[static_cast<std::size_t>(cell.rule)][static_cast<std::size_t>(cell.entry)] = answers[i];
    }
    ReportProgress();
    if (solved) solved(solutions, solvedRevision_);
}

void BackgroundSolves::ReportProgress() {
    if (!progress) return;
    int finished = 0, all = 0;
    if (evaluating_) {
        finished += evaluation_.progressValue();
        all += static_cast<int>(evaluatedCells_.size());
    }
    if (solving_) {
        finished += solving_watcher_.progressValue();
        all += static_cast<int>(solvedCells_.size());
    }
    progress(finished, all);
}

}  // namespace gui
