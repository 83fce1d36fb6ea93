// The designer's loss tab: a new length (or sweep) to a redrawn 1000-point stacked plot (the
// prepared model evaluated at every frequency, the bands replaced, the chart view painted), and a
// geometry change to the plot of the new section (the static part in the background, then the
// same), through the real widgets offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>

#include "gui/designer/designer_window.hpp"
#include "gui/designer/loss_panel.hpp"
#include "gui/designer/loss_plot.hpp"

namespace {

struct Change {
    const char* label;
    const char* structure;
    const char* field;      // the input typed
    const char* values[2];  // in turn, so every change moves the curves
};

constexpr Change kChanges[] = {
    {"microstrip, length", "microstrip", "lossLength", {"10", "12"}},
    {"edge-coupled stripline, length", "edge-coupled-stripline", "lossLength", {"10", "12"}},
    {"microstrip, width (static part again)", "microstrip", "input:width", {"5", "6"}},
    {"edge-coupled stripline, spacing (static part again)", "edge-coupled-stripline", "input:spacing", {"5", "6"}},
};

void LossChangeToRedrawnPlot(benchmark::State& state) {
    const Change& change = kChanges[state.range(0)];
    gui::DesignerWindow designer({}, nullptr);
    gui::LossPanel& panel = *designer.lossPanel();
    designer.findChild<QTabWidget*>("rightTabs")->setCurrentWidget(&panel);
    designer.show();
    designer.selectStructure(change.structure);
    designer.findChild<QSpinBox*>("lossPoints")->setValue(1000);
    const auto settle = [&panel] {
        do QApplication::processEvents(QEventLoop::AllEvents, 5);
        while (panel.computing());
    };
    settle();

    auto* field = designer.findChild<QLineEdit*>(change.field);
    QWidget* viewport = const_cast<gui::LossPlot&>(panel.plot()).viewport();
    std::size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        field->setText(change.values[turn]);  // as typed
        settle();                             // the background part, if any, and the chart's scene
        viewport->repaint();                  // and the whole plot painted now
    }
    if (panel.points().size() != 1000) state.SkipWithError("no 1000-point plot");
    state.SetLabel(change.label);
    designer.hide();  // not closed by a user: its geometry is not kept
}
BENCHMARK(LossChangeToRedrawnPlot)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
