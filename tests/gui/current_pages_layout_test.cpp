#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/main_window.hpp"
#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "settings/program_options.hpp"

namespace gui_testing {
namespace {

// One state of a page: the page, then what the user chose on it (through the model's handlers).
struct LayoutState {
    const char* name;
    const char* window;  // "TForm1" for a page, else the dialog
    int page;
    std::function<void(app::Program&)> choose;
};

void Pick(form::RadioGroup& list, int item) { list.setItemIndex(item); }

void IpcVersion(app::Program& program, int version) { Pick(program.programOptions().RadioGroup1, version); }

form::RadioGroup& Group(app::Program& program, const char* name) {
    return *program.mainWindow().FindAs<form::RadioGroup>(name);
}

const std::vector<LayoutState>& States() {
    static const std::vector<LayoutState> states = {
        {"ViaTwoLayer", "TForm1", 0, [](app::Program& p) { Pick(p.mainWindow().RadioGroup3, 0); }},
        {"ViaMultiLayer", "TForm1", 0, [](app::Program&) {}},
        {"ViaMicrovia", "TForm1", 0, [](app::Program& p) { Pick(p.mainWindow().RadioGroup3, 2); }},
        {"ViaMetricTwoLayer", "TForm1", 0,
         [](app::Program& p) {
             Pick(p.mainWindow().RadioGroup6, 1);
             Pick(p.mainWindow().RadioGroup3, 0);
         }},
        {"ConductorDefaults", "TForm1", 1, [](app::Program&) {}},
        {"ConductorParallelAndPlane", "TForm1", 1,
         [](app::Program& p) {
             Pick(Group(p, "RadioGroup15"), 1);
             Pick(Group(p, "RadioGroup2"), 1);
         }},
        {"ConductorPlaneInternal", "TForm1", 1,
         [](app::Program& p) {
             Pick(Group(p, "RadioGroup2"), 1);
             Pick(p.mainWindow().RadioGroup3, 0);
         }},
        {"ConductorDc", "TForm1", 1, [](app::Program& p) { p.mainWindow().FindAs<form::CheckBox>("CheckBox1")->setChecked(true); }},
        {"ConductorWithoutModifiersWidth", "TForm1", 1,
         [](app::Program& p) {
             IpcVersion(p, 1);
             Pick(Group(p, "RadioGroup8"), 1);
         }},
        {"ConductorIpc2221MetricWidth", "TForm1", 1,
         [](app::Program& p) {
             IpcVersion(p, 2);
             Pick(p.mainWindow().RadioGroup6, 1);
             Pick(Group(p, "RadioGroup8"), 1);
         }},
        {"Fusing", "TForm1", 12, [](app::Program&) {}},
        {"FusingMetric", "TForm1", 12, [](app::Program& p) { Pick(p.mainWindow().RadioGroup6, 1); }},
        {"ProgramOptions", "TForm6", -1, [](app::Program&) {}},
        {"ProgramOptionsNoEtchFactor", "TForm6", -1, [](app::Program& p) { Pick(p.programOptions().RadioGroup2, 1); }},
    };
    return states;
}

class CurrentPagesLayout : public DesktopTest, public ::testing::WithParamInterface<LayoutState> {};

bool Within(const form::Control* control, const form::Control* area) {
    for (const form::Control* c = control; c; c = c->parent())
        if (c == area) return true;
    return !area;
}

// Whether the widget's text fits its rect, the way it is drawn.
std::string Clipped(QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(widget)) needed = metrics.horizontalAdvance(label->text());
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        needed = metrics.horizontalAdvance(field->text()) + 4 +
                 (field->hasFrame() ? 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0);
    else if (auto* push = qobject_cast<QPushButton*>(widget)) needed = metrics.horizontalAdvance(push->text()) + 8;
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) needed = button->sizeHint().width();
    else if (auto* group = qobject_cast<QGroupBox*>(widget)) needed = metrics.horizontalAdvance(group->title()) + 12;
    std::string problems;
    if (needed > widget->width())
        problems += widget->objectName().toStdString() + " needs " + std::to_string(needed) + " has " +
                    std::to_string(widget->width()) + "; ";
    for (QAbstractButton* item : widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (item->objectName().isEmpty()) problems += Clipped(item);
    return problems;
}

// In every state of the via, conductor and fusing pages and of the Program Options dialog, no
// two visible controls of one container overlap and no text is cut off.
TEST_P(CurrentPagesLayout, NothingOverlapsOrIsClipped) {
    const LayoutState& state = GetParam();
    app::Program& program = desktop->program();
    if (state.page >= 0) ClickTab(state.page);
    desktop->Act([&] { state.choose(program); });
    boxes.Take();

    form::Window& window = *program.FindWindow(state.window);
    gui::WindowView& view = *desktop->view(state.window);
    const form::Control* area = state.page >= 0 ? window.Find(app::kPages[static_cast<size_t>(state.page)].groupBox) : nullptr;
    std::vector<const form::Control*> shown;
    for (const form::Control* control : window.controls()) {
        QWidget* widget = view.widget(control->name());
        if (control == area || !Within(control, area) || !widget || !widget->isVisibleTo(view.top())) continue;
        shown.push_back(control);
        EXPECT_EQ(Clipped(widget), "") << state.name;
    }
    EXPECT_GT(shown.size(), 5u) << state.name;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->parent() != shown[j]->parent()) continue;
            const QRect a = view.widget(shown[i]->name())->geometry();
            const QRect b = view.widget(shown[j]->name())->geometry();
            EXPECT_FALSE(a.intersects(b)) << state.name << ": " << shown[i]->name() << " and " << shown[j]->name();
        }
    }
}

std::string StateName(const ::testing::TestParamInfo<LayoutState>& state) { return state.param.name; }

INSTANTIATE_TEST_SUITE_P(States, CurrentPagesLayout, ::testing::ValuesIn(States()), StateName);

}  // namespace
}  // namespace gui_testing
