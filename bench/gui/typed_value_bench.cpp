// A typed value and Enter, through the gesture road of the desktop view, until the Qt widgets
// show the new results and have painted them (offscreen platform, the real window view).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "app/page_table.hpp"
#include "form/fakes.hpp"
#include "gui/desktop.hpp"
#include "gui/view/style.hpp"
#include "settings/registry_defaults.hpp"

namespace {

struct Typing {
    int page;
    const char* field;
    const char* values[2];  // typed in turn, so every Enter brings new results
    const char* result;     // a result field that changes with them
};

// The via page runs the heaviest solve cycle of all pages (SolveCycle in kalvex_bench); the
// differential pairs page redraws the most results.
constexpr Typing kTypings[] = {
    {0, "Edit3", {"10", "12"}, "Edit8"},
    {3, "Edit27", {"15", "14"}, "Edit29"},
};

void TypedValueAndEnter(benchmark::State& state) {
    const Typing& typing = kTypings[state.range(0)];
    form::FakeServices fakes;
    fakes.InstallSettings(settings::kDefaultValues);
    gui::Desktop desktop(fakes.services(), form::DecimalStyle::Point());
    desktop.Start();
    desktop.mainView().gestures().ClickTab(desktop.form().pageTabs, typing.page);
    QApplication::processEvents();

    auto& field = *desktop.form().FindAs<form::Edit>(typing.field);
    auto* shown = qobject_cast<QLineEdit*>(desktop.mainView().widget(typing.result));
    const form::Gestures& gestures = desktop.mainView().gestures();
    QString before = shown->text();
    size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        gestures.Type(field, typing.values[turn]);
        gestures.Enter(field);
        QApplication::processEvents();  // the repaint of what changed
        if (shown->text() == before) state.SkipWithError("the result did not change");
        before = shown->text();
    }
    if (!fakes.messages.shown.empty()) state.SkipWithError(fakes.messages.shown.front().c_str());
    state.SetLabel(app::kPages[static_cast<size_t>(typing.page)].tabCaption);
}
BENCHMARK(TypedValueAndEnter)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // before the application exists
    QApplication app(argc, argv);
    gui::SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
