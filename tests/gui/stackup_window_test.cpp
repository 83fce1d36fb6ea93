// The stackup window through its real widgets: opened from the Tools menu, a template with rules
// solved for its widths, saved, opened again and reported; the question before unsaved changes
// are lost; undo and redo; a bad file's message; the main window's units.
#include <cmath>
#include <cstdio>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include "app/menu.hpp"
#include "gui/stackup/layer_table_model.hpp"
#include "gui/stackup/rules_table_model.hpp"
#include "gui/stackup/stackup_window.hpp"
#include "stackup/impedance.hpp"
#include "stackup/kicad_import.hpp"
#include "stackup/stackup_file.hpp"
#include "stackup/templates.hpp"
#include "desktop_fixture.hpp"

namespace {

using gui::LayerTableModel;
using gui::RulesTableModel;

class StackupWindowTest : public gui_testing::DesktopTest {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    gui::StackupWindow& Open() {
        QAction* action = nullptr;
        for (QAction* candidate : desktop->mainWindow()->menuBar()->findChildren<QAction*>())
            if (candidate->data().toString() == app::kStackupCommand) action = candidate;
        EXPECT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        gui::StackupWindow* window = desktop->stackupWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }
    template <typename T>
    T* Child(QWidget& window, const QString& name) {
        T* child = window.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    void Trigger(gui::StackupWindow& window, const QString& action) { Child<QAction>(window, action)->trigger(); }
    QTableView* Table(gui::StackupWindow& window, const char* name) { return Child<QTableView>(window, name); }

    // Types `text` into a cell and presses Enter, as a user does.
    void TypeInto(QTableView* table, int row, int column, const QString& text) {
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        table->scrollTo(index);
        table->edit(index);
        QLineEdit* editor = nullptr;  // the open one: closed editors linger until deleted later
        for (QLineEdit* candidate : table->viewport()->findChildren<QLineEdit*>())
            if (candidate->isVisible()) editor = candidate;
        ASSERT_NE(editor, nullptr) << "no editor for cell " << row << "," << column;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the view commits an edit from its event loop
    }
    QString Cell(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }
    void SetCell(QTableView* table, int row, int column, const QString& text) {
        ASSERT_TRUE(table->model()->setData(table->model()->index(row, column), text, Qt::EditRole))
            << text.toStdString();
    }
    void WaitForSolves(gui::StackupWindow& window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.computing() && !window.solvingWidths(); }, 60000));
    }
    int RowOfLayer(gui::StackupWindow& window, const std::string& name) {
        const auto& layers = window.document().stackup().layers;
        for (size_t i = 0; i < layers.size(); ++i)
            if (layers[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Three rules: a 50 ohm line, a 90 ohm and a 100 ohm pair, each on every signal layer.
    void AddThreeRules(gui::StackupWindow& window) {
        auto* add = Child<QPushButton>(window, "addRule");
        QTableView* rules = Table(window, "rulesTable");
        const struct {
            const char* name;
            const char* kind;
            const char* target;
        } wanted[] = {
            {"SE50", "single-ended", "50"}, {"USB90", "differential", "90"}, {"ETH100", "differential", "100"}};
        for (const auto& rule : wanted) {
            add->click();
            const int row = rules->currentIndex().row();
            SetCell(rules, row, RulesTableModel::Kind, rule.kind);
            TypeInto(rules, row, RulesTableModel::Rule, rule.name);
            TypeInto(rules, row, RulesTableModel::Target, rule.target);
        }
    }
    void PickOnBoard(const char* list, int item) {
        desktop->mainView().gestures().Pick(*desktop->form().FindAs<form::RadioGroup>(list), item);
    }
    std::string Stored(const std::string& name) { return fakes.settings.values[name]; }
    QTemporaryDir dir;
};

std::string PdfText(const QString& pdf) {
    std::string out;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.toStdString() + "' - 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST_F(StackupWindowTest, TemplateRulesSolvedWidthsSavedReopenedAndReported) {
    gui::StackupWindow& window = Open();
    Trigger(window, "newTemplate8");
    EXPECT_EQ(stackup::CopperLayers(window.document().stackup()).size(), 8u);
    AddThreeRules(window);
    {
        const stackup::Stackup& board = window.document().stackup();
        ASSERT_EQ(board.rules.size(), 3u);
        EXPECT_EQ(board.rules[0].name, "SE50");
        EXPECT_EQ(board.rules[2].name, "ETH100");
        EXPECT_EQ(board.rules[1].kind, stackup::RuleKind::Differential);
        EXPECT_EQ(board.rules[2].target, 100);
    }
    // Each edit started an evaluation over the last: what shows answers the stackup as it is now.
    WaitForSolves(window);
    ASSERT_TRUE(window.rules().resultsCurrent());
    const auto shown = window.rules().results();
    const auto expected = stackup::EvaluateAll(window.document().stackup());
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t r = 0; r < shown.size(); ++r) {
        ASSERT_EQ(shown[r].size(), expected[r].size());
        for (size_t e = 0; e < shown[r].size(); ++e) {
            EXPECT_TRUE(shown[r][e].solved) << shown[r][e].error;
            EXPECT_EQ(shown[r][e].value, expected[r][e].value);
        }
    }

    // Solve the widths on a grid of 0.1 in the window's unit.
    Child<QLineEdit>(window, "grid")->setText("0.1");
    const bool mils = Child<QLabel>(window, "gridUnit")->text() == "mil";
    const double grid = mils ? 0.1 * 25.4e-6 : 0.1e-3;
    const unsigned before = window.document().undoStack().count();
    Child<QPushButton>(window, "solveWidths")->click();
    EXPECT_TRUE(window.solvingWidths());
    WaitForSolves(window);
    EXPECT_EQ(window.document().undoStack().count(), static_cast<int>(before) + 1);  // one step to undo
    const stackup::Stackup solved = window.document().stackup();
    const auto results = window.rules().results();
    for (size_t r = 0; r < solved.rules.size(); ++r)
        for (size_t e = 0; e < solved.rules[r].layers.size(); ++e) {
            const double width = solved.rules[r].layers[e].width;
            EXPECT_NEAR(width / grid, std::round(width / grid), 1e-6) << solved.rules[r].name << " entry " << e;
            EXPECT_TRUE(results[r][e].withinTolerance)
                << solved.rules[r].name << " entry " << e << ": " << results[r][e].value;
        }
    for (int row = 0; row < window.rules().rowCount(); ++row)
        EXPECT_NE(window.rules().index(row, RulesTableModel::Result).data().toString(), "Error");

    const QString path = dir.filePath("board.kxstack");
    ASSERT_TRUE(window.saveTo(path));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(Stored("StackupFile1"), QFileInfo(path).absoluteFilePath().toStdString());
    EXPECT_TRUE(window.windowTitle().startsWith("board.kxstack"));

    ASSERT_TRUE(window.newFromTemplate(2));
    EXPECT_TRUE(boxes.Take().empty());  // nothing unsaved: no question
    ASSERT_TRUE(window.openFile(path));
    const stackup::Stackup reopened = window.document().stackup();
    ASSERT_EQ(reopened.rules.size(), solved.rules.size());
    for (size_t r = 0; r < solved.rules.size(); ++r)
        for (size_t e = 0; e < solved.rules[r].layers.size(); ++e)
            EXPECT_NEAR(reopened.rules[r].layers[e].width, solved.rules[r].layers[e].width, 1e-12);

    const QString pdf = dir.filePath("board.pdf");
    ASSERT_TRUE(window.exportReport(pdf));
    const std::string text = PdfText(pdf);
    for (const char* wanted : {"SE50", "USB90", "ETH100", "board.kxstack", "Impedance rules"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " not in:\n" << text;
    EXPECT_TRUE(boxes.Take().empty());
}

// Closing with unsaved changes asks; Cancel keeps the window and its work, Discard drops it,
// Save writes it first.
struct CloseCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool staysOpen;
    bool fileHasEdit;
};

class StackupClosing : public StackupWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(StackupClosing, AsksBeforeUnsavedChangesAreLost) {
    gui::StackupWindow& window = Open();
    const QString path = dir.filePath("kept.kxstack");
    ASSERT_TRUE(window.saveTo(path));
    QTableView* layers = Table(window, "layerTable");
    const double oldThickness = window.document().stackup().layers[0].thickness;
    TypeInto(layers, 0, LayerTableModel::Thickness, "2");
    const double newThickness = window.document().stackup().layers[0].thickness;
    ASSERT_NE(newThickness, oldThickness);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(window.windowTitle().contains("[*]"));  // shown as an asterisk while modified

    boxes.answer = GetParam().answer;
    window.close();
    const auto asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Save the changes to kept.kxstack?");
    EXPECT_EQ(window.isVisible(), GetParam().staysOpen);
    if (GetParam().staysOpen) {
        EXPECT_TRUE(window.isWindowModified());
    }
    const stackup::FileReading file = stackup::ReadStackupFile(path.toStdString());
    ASSERT_TRUE(file.stackup) << file.error;
    EXPECT_NEAR(file.stackup->layers[0].thickness, GetParam().fileHasEdit ? newThickness : oldThickness, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Answers, StackupClosing,
                         ::testing::Values(CloseCase{"Cancel", QMessageBox::Cancel, true, false},
                                           CloseCase{"Discard", QMessageBox::Discard, false, false},
                                           CloseCase{"Save", QMessageBox::Save, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Ending the program from the main window offers the stackup's unsaved work for saving.
TEST_F(StackupWindowTest, EndingTheProgramOffersUnsavedWorkForSaving) {
    gui::StackupWindow& window = Open();
    const QString path = dir.filePath("ending.kxstack");
    ASSERT_TRUE(window.saveTo(path));
    TypeInto(Table(window, "layerTable"), 0, LayerTableModel::Er, "3.25");
    boxes.answer = QMessageBox::Save;
    desktop->Act([this] { desktop->form().RunCommand("Exit1Click"); });
    EXPECT_TRUE(exited);
    const auto asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "The program is ending. Save the changes to ending.kxstack?");
    const stackup::FileReading file = stackup::ReadStackupFile(path.toStdString());
    ASSERT_TRUE(file.stackup) << file.error;
    EXPECT_EQ(file.stackup->layers[0].er, 3.25);
}

TEST_F(StackupWindowTest, UndoAndRedoGiveBackEditsAndTheRulesOfARemovedLayer) {
    gui::StackupWindow& window = Open();
    QTableView* layers = Table(window, "layerTable");
    const stackup::Stackup original = window.document().stackup();
    // A cell committed as shown (1.37795 mil is 34.99993 um) leaves the value and makes no step.
    const int l1 = RowOfLayer(window, "L1");
    TypeInto(layers, l1, LayerTableModel::Thickness, Cell(layers, l1, LayerTableModel::Thickness));
    EXPECT_EQ(window.document().stackup().layers[static_cast<size_t>(l1)].thickness,
              original.layers[static_cast<size_t>(l1)].thickness);
    EXPECT_EQ(window.document().undoStack().count(), 0);
    TypeInto(layers, 0, LayerTableModel::Thickness, "3");
    const double typed = window.document().stackup().layers[0].thickness;
    Trigger(window, "undo");
    EXPECT_EQ(window.document().stackup().layers[0].thickness, original.layers[0].thickness);
    EXPECT_FALSE(window.isWindowModified());
    Trigger(window, "redo");
    EXPECT_EQ(window.document().stackup().layers[0].thickness, typed);
    EXPECT_TRUE(window.isWindowModified());

    // A rule on L1 loses that layer with it, and gets it back on undo.
    Child<QPushButton>(window, "addRule")->click();
    const std::vector<stackup::RuleLayer> routed = window.document().stackup().rules.at(0).layers;
    ASSERT_GE(l1, 0);
    layers->setCurrentIndex(layers->model()->index(l1, 0));
    Child<QPushButton>(window, "removeLayer")->click();
    EXPECT_EQ(RowOfLayer(window, "L1"), -1);
    EXPECT_EQ(window.document().stackup().rules.at(0).layers.size(), routed.size() - 1);
    Trigger(window, "undo");
    EXPECT_EQ(RowOfLayer(window, "L1"), l1);
    ASSERT_EQ(window.document().stackup().rules.at(0).layers.size(), routed.size());
    for (size_t e = 0; e < routed.size(); ++e)
        EXPECT_EQ(window.document().stackup().rules[0].layers[e].layer, routed[e].layer);

    // Moving a layer keeps the rules on the layers they were on.
    const int l4 = RowOfLayer(window, "L4");
    layers->setCurrentIndex(layers->model()->index(l4, 0));
    Child<QPushButton>(window, "moveLayerUp")->click();
    EXPECT_EQ(RowOfLayer(window, "L4"), l4 - 1);
    for (const stackup::RuleLayer& entry : window.document().stackup().rules[0].layers)
        EXPECT_EQ(window.document().stackup().layers[static_cast<size_t>(entry.layer)].kind,
                  stackup::LayerKind::Copper);
}

// Every file the engine refuses shows the engine's own message, and the window keeps what it had.
struct BadFile {
    const char* name;
    const char* file;
    const char* text;
};
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }  // not the pointers' bytes

class StackupBadFiles : public StackupWindowTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StackupBadFiles, ShowTheEnginesMessageAndChangeNothing) {
    gui::StackupWindow& window = Open();
    const QString path = dir.filePath(GetParam().file);
    if (GetParam().text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().text);
    }
    const std::string why = path.endsWith(".kicad_pcb") ? stackup::ImportKicadFiles(path.toStdString()).error
                                                        : stackup::ReadStackupFile(path.toStdString()).error;
    ASSERT_FALSE(why.empty());
    const unsigned revision = window.document().revision();
    const QString title = window.windowTitle();

    EXPECT_FALSE(window.openFile(path));
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString("%1 cannot be opened:\n%2").arg(GetParam().file, QString::fromStdString(why)));
    EXPECT_EQ(window.document().revision(), revision);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_TRUE(Stored("StackupFile1").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StackupBadFiles,
    ::testing::Values(BadFile{"Truncated", "truncated.kxstack",
                              R"({"format": "kalvex-stackup", "version": 1, "units": "mm", "layers": [)"},
                      BadFile{
                          "NewerVersion", "newer.kxstack",
                          R"({"format": "kalvex-stackup", "version": 99, "units": "mm", "layers": [], "rules": []})"},
                      BadFile{"ZeroThickness", "zero.kxstack",
                              R"({"format": "kalvex-stackup", "version": 1, "units": "mm", "name": "z", "layers": [
                    {"kind": "copper", "name": "L1", "thickness": 0, "role": "signal"},
                    {"kind": "core", "material": "FR-4", "thickness": 1, "er": 4.5, "loss_tangent": 0.02},
                    {"kind": "copper", "name": "L2", "thickness": 0.035, "role": "plane"}], "rules": []})"},
                      BadFile{"Missing", "missing.kxstack", nullptr},
                      BadFile{"KicadWithoutStackup", "board.kicad_pcb",
                              "(kicad_pcb (version 20221018) (generator pcbnew) (general (thickness 1.6)))"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StackupWindowTest, LengthsFollowTheMainWindowsUnits) {
    gui::StackupWindow& window = Open();
    QTableView* layers = Table(window, "layerTable");
    const int l1 = RowOfLayer(window, "L1");
    PickOnBoard("RadioGroup6", 1);  // Metric, followed at once with the window open
    EXPECT_EQ(layers->model()->headerData(LayerTableModel::Thickness, Qt::Horizontal).toString(), "Thickness (mm)");
    EXPECT_EQ(Cell(layers, l1, LayerTableModel::Thickness), "0.035");
    Child<QLineEdit>(window, "grid")->setText("0.0254");
    PickOnBoard("RadioGroup6", 0);  // Imperial
    EXPECT_EQ(layers->model()->headerData(LayerTableModel::Thickness, Qt::Horizontal).toString(), "Thickness (mil)");
    EXPECT_EQ(Cell(layers, l1, LayerTableModel::Thickness), "1.37795");
    EXPECT_EQ(Child<QLineEdit>(window, "grid")->text(), "1");  // the grid keeps its length
    TypeInto(layers, l1, LayerTableModel::Thickness, "2.8");
    EXPECT_NEAR(window.document().stackup().layers[static_cast<size_t>(l1)].thickness, 2.8 * 25.4e-6, 1e-15);
}

// A result outside its rule's tolerance is marked red with the reason; one inside is not.
TEST_F(StackupWindowTest, ResultsOutsideTheToleranceAreMarked) {
    gui::StackupWindow& window = Open();
    Child<QPushButton>(window, "addRule")->click();
    QTableView* rules = Table(window, "rulesTable");
    WaitForSolves(window);
    const QModelIndex result = rules->model()->index(0, RulesTableModel::Result);
    const QString reached = result.data().toString();
    ASSERT_NE(reached, "Error");
    for (const QString& target : {QString("5"), reached}) {
        TypeInto(rules, 0, RulesTableModel::Target, target);
        WaitForSolves(window);
        const bool outside = target == "5";
        EXPECT_EQ(result.data(Qt::BackgroundRole).isValid(), outside) << target.toStdString();
        EXPECT_EQ(result.data(Qt::ToolTipRole).toString().startsWith("Outside the tolerance"), outside)
            << target.toStdString();
    }
}

// Widths solved for a stack the user has changed since are not put into it.
TEST_F(StackupWindowTest, WidthsSolvedForAnEarlierStackAreNotApplied) {
    gui::StackupWindow& window = Open();
    Child<QPushButton>(window, "addRule")->click();
    const stackup::Rule before = window.document().stackup().rules.at(0);
    Child<QPushButton>(window, "solveWidths")->click();
    ASSERT_TRUE(window.solvingWidths());
    TypeInto(Table(window, "layerTable"), 0, LayerTableModel::Er, "3.5");
    WaitForSolves(window);
    EXPECT_EQ(window.document().stackup().rules.at(0), before);
    EXPECT_EQ(window.document().stackup().layers[0].er, 3.5);
    EXPECT_TRUE(Child<QLabel>(window, "status")->text().contains("not applied"));
}

// A KiCad board with its project beside it opens as a stack with a rule per net class, under
// the board's name, and is saved as a stackup file under a name the user gives.
TEST_F(StackupWindowTest, AKicadBoardOpensWithItsNetClassesAsRules) {
    gui::StackupWindow& window = Open();
    const QString board = dir.filePath("two.kicad_pcb");
    QFile file(board);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"((kicad_pcb (version 20221018) (generator pcbnew)
  (general (thickness 1.6))
  (layers (0 "F.Cu" signal) (31 "B.Cu" signal) (44 "Edge.Cuts" user))
  (setup
    (stackup
      (layer "F.Mask" (type "Top Solder Mask") (thickness 0.01) (epsilon_r 3.3) (loss_tangent 0.01))
      (layer "F.Cu" (type "copper") (thickness 0.035))
      (layer "dielectric 1" (type "core") (thickness 1.51) (material "FR4") (epsilon_r 4.5) (loss_tangent 0.02))
      (layer "B.Cu" (type "copper") (thickness 0.035))
      (layer "B.Mask" (type "Bottom Solder Mask") (thickness 0.01)))
    (pad_to_mask_clearance 0))
  (net 0 ""))
)");
    file.close();
    QFile project(dir.filePath("two.kicad_pro"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write(
        R"({"net_settings": {"classes": [{"name": "Default", "track_width": 0.25}, {"name": "RF", "track_width": 0.5}]}})");
    project.close();

    ASSERT_TRUE(window.openFile(board)) << (boxes.boxes.empty() ? "" : boxes.boxes[0].text.toStdString());
    const stackup::KicadImport expected =
        stackup::ImportKicadFiles(board.toStdString(), dir.filePath("two.kicad_pro").toStdString());
    ASSERT_TRUE(expected.stackup);
    EXPECT_EQ(window.document().stackup(), *expected.stackup);
    EXPECT_EQ(window.document().stackup().rules.size(), 2u);
    EXPECT_TRUE(window.windowTitle().startsWith("two.kicad_pcb"));
    EXPECT_TRUE(window.document().path().empty());  // Save asks for a name: the board is not a stackup file
    ASSERT_TRUE(window.saveTo(dir.filePath("two.kxstack")));
    EXPECT_TRUE(window.windowTitle().startsWith("two.kxstack"));
}

TEST_F(StackupWindowTest, FitsASmallScreen) {
    gui::StackupWindow& window = Open();
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768 - 40);  // room for a title bar and a panel
    const QSize least = window.minimumSizeHint();
    EXPECT_LE(least.width(), 1366);
    EXPECT_LE(least.height(), 700);
}

}  // namespace
