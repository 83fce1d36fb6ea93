#pragma once

// The stackup window: a board's layer stack and its impedance rules. The layer table (add,
// remove, move, duplicate) beside a drawing of the stack to proportion with the selected rule's
// cross-section; the rules table with the field solver's results, computed in the background on
// every change; "Solve widths" on a manufacturing grid; undo and redo; files (New from a
// template, Open, Save, Save As, recent files, KiCad boards read in) and the fabricator's report
// as PDF, printed through the same painting, and the rules as CSV.

#include <functional>
#include <optional>

#include <QMainWindow>

#include "design/structures.hpp"
#include "form/services.hpp"
#include "gui/stackup/background_solves.hpp"
#include "gui/stackup/recent_files.hpp"
#include "gui/stackup/stackup_document.hpp"
#include "report/fabricator_report.hpp"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;

namespace gui {

class LayerTableModel;
class RulesTableModel;
class StackView;

class StackupWindow : public QMainWindow {
public:
    struct Host {
        // The main window's unit system: lengths are shown in mm or mils as it is.
        std::function<calc::UnitSystem()> units;
        // Where the recent-files list is kept (the program's settings); none: no list.
        form::SettingsStore* settings = nullptr;
    };

    // The geometry is kept with QSettings (organisation "kalvex", application "kalvex"), group
    // "StackupWindow". Starts with the 4-layer template.
    explicit StackupWindow(Host host, QWidget* parent = nullptr);
    ~StackupWindow() override;

    StackupDocument& document() { return document_; }
    const RulesTableModel& rules() const { return *rulesModel_; }
    // The background evaluation of the rules has not answered the latest change yet.
    bool computing() const { return solves_.evaluating(); }
    bool solvingWidths() const { return solves_.solving(); }

    // File commands as the menu runs them, without the file dialogs. Failures are shown in a
    // message box (the engine's own message) and give false.
    bool newFromTemplate(int copperLayers);  // asks first about unsaved changes
    bool openFile(const QString& path);      // .kxstack, or a KiCad board (.kicad_pcb)
    bool saveTo(const QString& path);
    bool exportReport(const QString& pdfPath);
    bool exportCsv(const QString& csvPath);
    // The program is ending: unsaved changes are offered for saving (Save or Discard; the end
    // cannot be called off from here).
    void offerToSaveBeforeExit();
    // Takes the main window's unit system (also done whenever the window is shown or activated).
    void followUnits();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* BuildLayerPane();
    QWidget* BuildRulesPane();
    void BuildActions();
    void DocumentChanged();
    void UpdateTitle();
    void ShowResults(const BackgroundSolves::Results& results);
    void ShowProgress(int finished, int all);
    void ShowSelection();
    void ShowStatus(const QString& text, bool problem = false);
    void WidthsSolved(const BackgroundSolves::Solutions& solutions, unsigned revision);
    void StartSolvingWidths();
    void LossFrequencyTyped();
    bool MaybeSave();
    bool Save();
    bool SaveAs();
    void Open();
    void ExportReportWithDialog();
    void ExportCsvWithDialog();
    void Print();
    void FillRecentMenu();
    report::ReportContent ReportContent();
    std::string FileUnit() const;

    // Layer and rule edits on the selected row.
    int CurrentLayer() const;
    void AddLayer(stackup::LayerKind kind);
    void RemoveLayer();
    void MoveLayer(int step);
    void DuplicateLayer();
    void AddRule();
    void RemoveRule();

    Host host_;
    StackupDocument document_;
    BackgroundSolves solves_;
    std::optional<RecentFiles> recent_;
    report::LengthUnit unit_ = report::LengthUnit::Millimetres;
    QString importedName_;  // a KiCad board read in: shown until saved under a name

    LayerTableModel* layersModel_ = nullptr;
    RulesTableModel* rulesModel_ = nullptr;
    QTableView* layerTable_ = nullptr;
    QTableView* rulesTable_ = nullptr;
    StackView* stackView_ = nullptr;
    QLineEdit* lossFrequency_ = nullptr;  // GHz; empty: no loss column
    QLineEdit* grid_ = nullptr;
    QLabel* gridUnit_ = nullptr;
    QComboBox* solveFor_ = nullptr;
    QPushButton* solveWidths_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace gui
