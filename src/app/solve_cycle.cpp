#include "app/main_window.hpp"
#include "form/errors.hpp"

namespace app {

namespace {
// Nested cycles (a reset that re-solves, a change handler that solves) are normal and shallow;
// a chain deeper than this can only be a runaway and is stopped with a message.
constexpr int kMaxSolveDepth = 32;

class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) {
        if (++depth_ > kMaxSolveDepth) {
            --depth_;
            throw form::HandlerError("The calculation was stopped because it kept restarting itself.");
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};
}  // namespace

void MainWindow::RunSolveCycle() {
    if (solveHeld_) return;
    DepthGuard guard(solveDepth_);

    for (const std::unique_ptr<Page>& page : pages_) page->SolveCycleStarting();

    CheckTemperatureRise();
    CheckAmbientTemperature();
    UpdateConductorTemperature();
    CheckMaterialTemperature();
    page(currentPage_).Solve();
}

}  // namespace app
