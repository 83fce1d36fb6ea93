// The designer window: one typed input to a redrawn plot of a 1000-point sweep (analysis, sweep,
// series and axes replaced, the chart view painted), through the real widgets offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QSpinBox>

#include "gui/designer/designer_window.hpp"

namespace {

struct Change {
    const char* structure;
    const char* field;      // the input typed
    const char* values[2];  // in turn, so every change moves the curve
    const char* sweptInput;
};

constexpr Change kChanges[] = {
    {"microstrip", "input:height", {"10", "12"}, "width"},
    {"edge-coupled-microstrip", "input:spacing", {"5", "6"}, "width"},
    {"conductor", "input:rise", {"20", "30"}, "width"},
};

void InputChangeToRedrawnPlot(benchmark::State& state) {
    const Change& change = kChanges[state.range(0)];
    gui::DesignerWindow designer({}, nullptr);
    designer.selectStructure(change.structure);
    auto* swept = designer.findChild<QComboBox*>("sweepInput");
    swept->setCurrentIndex(swept->findData(change.sweptInput));
    designer.findChild<QSpinBox*>("sweepPoints")->setValue(1000);
    designer.show();
    QApplication::processEvents();

    auto* field = designer.findChild<QLineEdit*>(change.field);
    auto* line = qobject_cast<QLineSeries*>(designer.plot()->chart()->series().front());
    QWidget* viewport = designer.plot()->viewport();
    std::size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        field->setText(change.values[turn]);  // as typed: the change handler reanalyses and replots
        QApplication::processEvents();        // the chart's scene updates
        viewport->repaint();                  // and the whole plot painted now
    }
    if (designer.sweep().x.size() != 1000 || line->count() == 0) state.SkipWithError("no 1000-point curve");
    state.SetLabel(change.structure);
    designer.hide();  // not closed by a user: its geometry is not kept
}
BENCHMARK(InputChangeToRedrawnPlot)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
