// Page 5 in the window: every control fits in both unit systems, the chart headings stand over
// their columns, and the gauge list is a pick list.
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

#include "app/main_window.hpp"
#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "gui/view/style.hpp"
#include "layout_fit.hpp"

namespace gui_testing {
namespace {

constexpr int kMechanical = 5;

struct MechanicalState {
    const char* name;
    bool metric;
    int gauge;
};

void PrintTo(const MechanicalState& state, std::ostream* out) { *out << state.name; }

class MechanicalLayout : public DesktopTest, public ::testing::WithParamInterface<MechanicalState> {
protected:
    void Open(const MechanicalState& state) {
        ClickTab(kMechanical);
        desktop->Act([&] {
            desktop->form().unitsList.setItemIndex(state.metric ? 1 : 0);
            desktop->form().FindAs<form::ComboBox>("ComboBox3")->Pick(state.gauge);
        });
        ASSERT_TRUE(boxes.Take().empty());
    }
};

TEST_P(MechanicalLayout, NothingOverlapsOrIsCutOff) {
    Open(GetParam());
    const LayoutFit fit = CheckLayout(Widget(app::kPages[kMechanical].groupBox));
    EXPECT_EQ(fit.faults, std::vector<std::string>{});
    EXPECT_GT(fit.controls, 20);
}

// The headings are labels above the pane; the pane draws its characters at a fixed advance, so
// each heading must start where its column's text starts.
TEST_P(MechanicalLayout, ChartHeadingsStandOverTheirColumns) {
    const MechanicalState& state = GetParam();
    Open(state);
    struct Heading {
        const char* label;
        int position;  // of the column's first character in the pane's first line
    };
    const auto check = [this](const char* group, const char* pane, std::vector<Heading> headings) {
        auto* text = qobject_cast<QPlainTextEdit*>(Widget(pane));
        ASSERT_NE(text, nullptr) << pane;
        for (const Heading& heading : headings) {
            QTextCursor cursor(text->document()->firstBlock());
            cursor.setPosition(heading.position);
            const int column = text->viewport()->mapTo(Widget(group), text->cursorRect(cursor).topLeft()).x();
            EXPECT_NEAR(Widget(heading.label)->geometry().x(), column, 2) << pane << " " << heading.label;
        }
    };
    check("GroupBox14", "Memo1", {{"Label202", 0}, {"Label203", 3}, {"Label204", 10}});
    if (state.metric) {
        check("GroupBox46", "Memo4", {{"Label296", 0}, {"Label298", 8}, {"Label300", 8}, {"Label299", 17}});
    } else {
        check("GroupBox19", "Memo2",
              {{"Label205", 0},
               {"Label206", 9},
               {"Label217", 14},
               {"Label209", 14},
               {"Label207", 22},
               {"Label208", 30},
               {"Label218", 38},
               {"Label213", 38},
               {"Label214", 46},
               {"Label215", 54},
               {"Label219", 62},
               {"Label216", 62}});
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, MechanicalLayout,
    ::testing::Values(MechanicalState{"ImperialFourOught", false, 0}, MechanicalState{"ImperialMetricWire", false, 48},
                      MechanicalState{"MetricFourOught", true, 0}, MechanicalState{"MetricAwg40", true, 43}),
    [](const ::testing::TestParamInfo<MechanicalState>& state) { return std::string(state.param.name); });

TEST_F(DesktopTest, GaugeListIsAPickListAndTheDrillChartDoesNotWrap) {
    ClickTab(kMechanical);
    auto* gauges = qobject_cast<QComboBox*>(Widget("ComboBox3"));
    ASSERT_NE(gauges, nullptr);
    EXPECT_FALSE(gauges->isEditable());
    EXPECT_EQ(gauges->currentText(), "4/0");
    EXPECT_EQ(gauges->count(), 51);
    auto* drill = qobject_cast<QPlainTextEdit*>(Widget("Memo1"));
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(drill->isReadOnly());
    EXPECT_EQ(drill->document()->blockCount(), 123);
}

// What the user sees of the charts: every character advances the chart's own width, whatever
// monospace font the machine has (some "Mono" fonts do not count as fixed-pitch); and where a
// truly fixed-pitch family is installed, the charts use one.
TEST_F(DesktopTest, ChartCharactersAdvanceEvenlyInAFixedPitchFont) {
    ClickTab(kMechanical);
    bool fixedPitchInstalled = false;
    for (const QString& family : QFontDatabase::families()) fixedPitchInstalled |= QFontDatabase::isFixedPitch(family);
    for (const char* name : {"Memo1", "Memo2", "Memo4"}) {
        auto* chart = qobject_cast<QPlainTextEdit*>(Widget(name));
        ASSERT_NE(chart, nullptr) << name;
        if (fixedPitchInstalled) {
            EXPECT_TRUE(QFontInfo(chart->font()).fixedPitch())
                << name << " in " << chart->font().family().toStdString();
        }
        int uneven = 0;
        // Each line laid out as the pane lays it out (the pane itself lays out only what is in view).
        for (QTextBlock block = chart->document()->firstBlock(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextLayout layout(text, chart->font());
            QTextOption option;
            option.setTabStopDistance(chart->tabStopDistance());
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            for (int i = 0; i < text.size(); ++i) {
                if (text[i] == u'\t') continue;
                const qreal advance = line.cursorToX(i + 1) - line.cursorToX(i);
                if (std::abs(advance - gui::kChartCharWidth) > 0.01 && uneven++ < 3)
                    ADD_FAILURE() << name << " \"" << text.toStdString() << "\": '" << QString(text[i]).toStdString()
                                  << "' advances " << advance;
            }
        }
        EXPECT_EQ(uneven, 0) << name;
    }
}

}  // namespace
}  // namespace gui_testing
