// The designer's field solver group through the real window: computed in the background, shown
// once finished, a stale answer never shown, errors as text, hidden for the conductor calculator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "design/field_check.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/designer/field_panel.hpp"
#include "gui/designer/field_picture.hpp"
#include "support/case_names.hpp"
#include "support/designer_fixture.hpp"

namespace {

constexpr int kPatienceMs = 30000;  // a solve takes well under a second; the machine may be busy

class FieldPanelTest : public DesignerFixture {
protected:
    FieldPanelTest() : panel(*window.fieldPanel()) {}
    void Pick(const char* structure) { window.selectStructure(structure); }
    bool Settled() {
        return QTest::qWaitFor([this] { return !panel.computing(); }, kPatienceMs);
    }
    QString Shown(const char* name) { return Child<QLabel>(name)->text(); }

    // What the panel should show for the window's present inputs.
    design::FieldCheck Expected(const design::SectionOptions& section = {}) {
        return design::CheckWithField(window.inputs(), section);
    }
    static QString FieldText(const design::FieldRow& row, const char* unit) {
        return "field " + QString::number(row.field, 'g', 4) + unit;
    }

    gui::FieldPanel& panel;
};

TEST_F(FieldPanelTest, ShowsTheFieldBesideTheClosedFormOnceComputed) {
    Pick("microstrip");
    ASSERT_TRUE(Settled());
    design::FieldCheck expected = Expected();
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    ASSERT_EQ(expected.rows.front().id, "zo");
    EXPECT_EQ(Shown("field:zo"), FieldText(expected.rows.front(), " ohms"));
    EXPECT_EQ(Shown("closedForm:zo"), QString::number(expected.rows.front().closedForm, 'g', 4) + " ohms");
    EXPECT_EQ(Shown("difference:zo"), QString::asprintf("%+.1f %%", expected.rows.front().differencePercent));
    EXPECT_FALSE(panel.picture().empty());
    EXPECT_FALSE(Shown("fieldStatus").contains("Computing"));

    // The solder mask is offered on a surface structure and reaches the solver.
    QLineEdit* maskThickness = Child<QLineEdit>("maskThickness");
    ASSERT_TRUE(maskThickness->isVisibleTo(&window));
    TypeInto("maskThickness", "1");
    EXPECT_EQ(Shown("fieldStatus"), "Computing...");
    ASSERT_TRUE(Settled());
    expected = Expected({{1, design::MaskInputs{}.er}});
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    EXPECT_EQ(Shown("field:zo"), FieldText(expected.rows.front(), " ohms"));

    // A pair shows Zdiff; a buried one has no mask to offer.
    Pick("edge-coupled-stripline");
    EXPECT_FALSE(maskThickness->isVisibleTo(&window));
    ASSERT_TRUE(Settled());
    expected = Expected();
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    for (const design::FieldRow& row : expected.rows)
        if (row.id == "zdiff") {
            EXPECT_EQ(Shown("field:zdiff"), FieldText(row, " ohms"));
        }
}

// A unit switch keeps the mask's thickness, as it keeps the inputs' lengths.
TEST_F(FieldPanelTest, TheMaskFollowsTheUnitSystem) {
    Pick("microstrip");
    TypeInto("maskThickness", "0.8");
    ASSERT_TRUE(Settled());
    units = calc::UnitSystem::Metric;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    ASSERT_EQ(window.inputs().units(), calc::UnitSystem::Metric);
    EXPECT_EQ(Child<QLineEdit>("maskThickness")->text(), "0.02032");
    ASSERT_TRUE(Settled());
    const design::FieldCheck expected = Expected({{0.02032, design::MaskInputs{}.er}});
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    EXPECT_EQ(Shown("field:zo"), FieldText(expected.rows.front(), " ohms"));
}

// Two quick edits: the first answer is dropped, only the latest is put on screen.
TEST_F(FieldPanelTest, DropsAStaleAnswer) {
    Pick("stripline");
    ASSERT_TRUE(Settled());
    const int before = panel.resultsShown();
    TypeInto("input:width", "7");
    ASSERT_TRUE(panel.computing());
    TypeInto("input:width", "12");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel.resultsShown(), before + 1);
    const design::FieldCheck expected = Expected();
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    EXPECT_EQ(window.inputs().get("width"), 12);
    EXPECT_EQ(Shown("field:zo"), FieldText(expected.rows.front(), " ohms"));
}

TEST_F(FieldPanelTest, ShowsErrorsAsText) {
    Pick("microstrip");
    ASSERT_TRUE(Settled());
    // The engine's own refusal.
    TypeInto("input:width", "0");
    ASSERT_TRUE(Settled());
    const design::FieldCheck expected = Expected();
    ASSERT_FALSE(expected.error.empty());
    EXPECT_EQ(Shown("fieldStatus").toStdString(), expected.error);
    EXPECT_EQ(window.findChild<QLabel*>("field:zo"), nullptr);
    EXPECT_TRUE(panel.picture().empty());

    // A mask value that is no number never reaches the engine.
    TypeInto("input:width", "5");
    TypeInto("maskEr", "x");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Shown("fieldStatus"), "The solder mask Er is not a number.");
    EXPECT_EQ(window.findChild<QLabel*>("field:zo"), nullptr);
}

// The conductor calculator has no cross-section: no panel, and an answer still out for the
// structure before is dropped.
TEST_F(FieldPanelTest, HiddenAndIdleForTheConductorCalculator) {
    Pick("microstrip");
    ASSERT_TRUE(Settled());
    const int before = panel.resultsShown();
    TypeInto("input:height", "12");
    ASSERT_TRUE(panel.computing());
    Pick("conductor");
    EXPECT_FALSE(panel.isVisible());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(panel.resultsShown(), before);
}

// The etch and the pour reach the solver; "Solve with field solver" puts its answer into the
// designer's inputs, where the panel then shows the field at the target.
TEST_F(FieldPanelTest, EtchPourAndFieldSynthesis) {
    Pick("stripline");
    ASSERT_TRUE(Settled());
    QComboBox* etch = Child<QComboBox>("etch");
    ASSERT_TRUE(Child<QLineEdit>("pourGap")->isVisibleTo(&window));
    etch->setCurrentIndex(static_cast<int>(design::Etch::OneToOne));
    TypeInto("pourGap", "6");
    ASSERT_TRUE(Settled());
    design::SectionOptions section;
    section.etch = design::Etch::OneToOne;
    section.pourGap = 6;
    design::FieldCheck expected = Expected(section);
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    EXPECT_EQ(Shown("field:zo"), FieldText(expected.rows.front(), " ohms"));

    ASSERT_EQ(Child<QComboBox>("fieldTarget")->currentData().toString(), "zo");
    ASSERT_EQ(Child<QComboBox>("fieldSolveFor")->currentData().toString(), "width");
    TypeInto("fieldTargetValue", "45");
    QTest::mouseClick(Child<QPushButton>("fieldSolve"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !panel.synthesising(); }, kPatienceMs));
    EXPECT_TRUE(Shown("fieldSolveStatus").startsWith("Solved: width = ")) << Shown("fieldSolveStatus").toStdString();
    ASSERT_TRUE(Settled());
    expected = Expected(section);
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    EXPECT_NEAR(expected.rows.front().field, 45, design::kDefaultFieldTolerance);
    EXPECT_EQ(Shown("field:zo"), FieldText(expected.rows.front(), " ohms"));

    // A structure with no formula says so.
    Pick("grounded-coplanar-pair");
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Shown("fieldStatus").startsWith("No formula for this structure")) << Shown("fieldStatus").toStdString();
    EXPECT_EQ(Shown("closedForm:zdiff"), "-");

    // The broadside pairs take no pour; their targets are a pair's.
    Pick("broadside-coupled-shielded");
    EXPECT_FALSE(Child<QLineEdit>("pourGap")->isVisibleTo(&window));
    EXPECT_EQ(Child<QComboBox>("fieldTarget")->currentData().toString(), "zdiff");
    ASSERT_TRUE(Settled());
}

struct BadDesignerInput {
    const char* name;
    const char* structure;
    const char* field;  // an input ("input:width") or a field panel field
    const char* text;
    int etch;             // the etch list's item
    const char* message;  // a part of the status line
};

class FieldPanelBadInputs : public FieldPanelTest, public ::testing::WithParamInterface<BadDesignerInput> {};

// What the designer cannot build into a section, or the solver refuses, reads as one line in red
// and leaves no numbers or picture behind.
TEST_P(FieldPanelBadInputs, ShowOneMessage) {
    const BadDesignerInput& c = GetParam();
    Pick(c.structure);
    ASSERT_TRUE(Settled());
    Child<QComboBox>("etch")->setCurrentIndex(c.etch);
    TypeInto(c.field, c.text);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Shown("fieldStatus").contains(c.message)) << Shown("fieldStatus").toStdString();
    EXPECT_EQ(window.findChild<QLabel*>("field:zo"), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>("field:zdiff"), nullptr);
    EXPECT_TRUE(panel.picture().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sections, FieldPanelBadInputs,
    ::testing::Values(
        BadDesignerInput{"zero width", "stripline", "input:width", "0", 0, "width must be greater than 0"},
        BadDesignerInput{"width not a number", "stripline", "input:width", "wide", 0, "width is not a number"},
        BadDesignerInput{"etched away", "microstrip", "input:width", "4", 1, "a 1:1 etch leaves no top face"},
        BadDesignerInput{"top wider than the foot", "stripline", "topWidth", "7", 2,
                         "must not be wider than the width"},
        BadDesignerInput{"top width not a number", "stripline", "topWidth", "x", 2, "The top width is not a number."},
        BadDesignerInput{"negative pour gap", "edge-coupled-stripline", "pourGap", "-2", 0,
                         "the ground pour gap must be"},
        BadDesignerInput{"negative mask", "microstrip", "maskThickness", "-1", 0,
                         "solder mask thickness must not be negative"},
        BadDesignerInput{"sizes a million apart", "stripline", "input:width", "1e6", 0, "differ"},
        BadDesignerInput{"spacing inside the other line", "broadside-coupled-shielded", "input:spacing", "0", 0,
                         "spacing must be greater than 0"}),
    [](const ::testing::TestParamInfo<BadDesignerInput>& param) {
        return testing_support::CaseName(param.param.name);
    });

}  // namespace
