#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/board_parameters.hpp"
#include "app/calculator_page.hpp"
#include "app/copper_thickness.hpp"
#include "app/options_panel.hpp"
#include "app/page.hpp"
#include "app/page_declarations.hpp"
#include "form/decimal.hpp"
#include "form/declare.hpp"
#include "form/services.hpp"
#include "form/window.hpp"

namespace app {

inline constexpr const char* kApplicationTitle = "Torvyn PCB Design Toolkit";
inline constexpr const char* kMakerAddress = "www.torvynpcb.com";

// The window frame: tab strip, the panel inside it, the status bar and the hidden labels.
struct MainFrame {
    explicit MainFrame(form::Window& w);
    form::Window& window_;
    KX_TOP_CONTROL(form::TabControl, pageTabs, "TabControl1");
    KX_CONTROL(form::Panel, pagePanel, "Panel1", pageTabs);
    KX_TOP_CONTROL(form::StatusBar, statusBar, "StatusBar1");
    KX_CONTROL(form::Label, registryError, "Label301", pagePanel);
    KX_CONTROL(form::Label, decimalStyleFlag, "Label165", pagePanel);
};

// The choices of the Program Options dialog that the main window's pages follow.
struct ProgramOptions {
    int ipcVersion = 0;  // 0 IPC-2152 with modifiers, 1 without, 2 IPC-2221A
    int etchFactor = 0;  // 0 "Etch Factor 1:1", 1 "None"
    bool manualCopperWeight = false;
    bool viaHeightDisabled = false;

    // The via and conductor pages' mode label for the chosen IPC version.
    const char* ipcModeCaption() const {
        switch (ipcVersion) {
            case 1: return "IPC-2152 without modifiers mode";
            case 2: return "IPC-2221 mode";
            default: return "IPC-2152 with modifiers mode";
        }
    }
};

class UnitSwitchPages;

// Builds the model of one calculator page. The program supplies it; the main window names no
// page type.
using PageFactory = std::function<std::unique_ptr<Page>(MainWindow& form, CalculatorPage id)>;

// The main window model: all shared state of the program lives in its controls.
class MainWindow : public form::Window, public MainFrame, public OptionsPanel, public InformationPanel {
public:
    MainWindow(form::Services services, form::DecimalStyle decimalStyle, const PageFactory& createPage);
    ~MainWindow() override;

    // --- services and conventions -------------------------------------------------------
    form::Services& services() { return services_; }
    const form::DecimalStyle& decimalStyle() const { return decimalStyle_; }
    void setDecimalStyle(form::DecimalStyle style);
    void ShowMessage(const std::string& text) { services_.messages.Show(text); }
    // Runs a user event's handler through the one dispatcher.
    void Dispatch(const form::Handler& handler);
    // A field's number, read with the user's decimal separator.
    double Read(const form::Edit& field) const;
    // Writes a default or reset text given with a point in the user's spelling; writes nothing
    // when the separator is neither a point nor a comma.
    void WriteDefault(form::Edit& field, std::string_view pointText);
    // Writes a limit's reset text given with a point in the user's spelling, whatever the
    // separator: a reset must land in the field so that the next reading agrees with it.
    void WriteReset(form::Edit& field, std::string_view pointText);
    // Opens the settings key (creating it) and writes one value. A failure is told once per run
    // ("Failed to set data for 'Program'") and the handler goes on: the choice is made, only not
    // kept for the next start.
    void WriteSetting(const std::string& name, const std::string& value);

    // --- pages and the solve cycle ------------------------------------------------------
    CalculatorPage currentPage() const { return currentPage_; }
    int currentPageNumber() const { return static_cast<int>(currentPage_); }
    Page& page(CalculatorPage id) { return *pages_[static_cast<size_t>(id)]; }
    template <typename T>
    T& pageAs(CalculatorPage id) {
        return dynamic_cast<T&>(page(id));
    }
    // What the page declared when the window was built.
    const PageDeclarations& declarations(CalculatorPage id) const { return declarations_[static_cast<size_t>(id)]; }
    calc::UnitSystem unitSystem() const;
    bool metric() const { return unitSystem() == calc::UnitSystem::Metric; }

    // Checks the board inputs and solves the current page ("Solve!", and every change that
    // solves).
    void RunSolveCycle();
    void ActivatePage(int page);  // menu commands, tabs and start-up
    void PageTabChanged();
    void StructureClicked();
    void KeyDownSolve(int key) {
        if (key == 13) RunSolveCycle();
    }
    // Wires a field's Enter key to the solve cycle.
    void SolveOnEnter(form::Edit& field);

    // --- shared board inputs ------------------------------------------------------------
    BoardParameters& board() { return board_; }
    void CheckTemperatureRise();
    void CheckAmbientTemperature();
    void UpdateConductorTemperature();
    void CheckMaterialTemperature();
    CopperLayers CopperThickness() const;
    // "%.2f mils" / "%3.0f um" of base + plating into `totalCopper`.
    void ShowTotalCopperThickness(double totalThickness);
    void SetManualCopperWeight(bool on);
    // The manual copper fields' Imperial defaults ("0.7" and "1.4" mils) in the user's spelling,
    // whatever the separator: every solve with manual copper and the unit switch read them back.
    void WriteManualCopperDefaults();
    void BaseCopperClicked();
    void PlatingClicked();
    void PlaneThicknessClicked();
    // Clicking into Er or Tg starts a custom material; leaving either empty restores "FR-4 STD".
    void SubstrateErClicked();
    void SubstrateErLeft();
    void SubstrateTgClicked();
    void SubstrateTgLeft();
    void TemperatureRiseLeft();
    void AmbientTemperatureLeft();
    void AmbientSpinLeft();
    // The unit system switch: converts typed lengths, unit texts and copper lists, then solves.
    void SwitchUnitSystem();
    // The pages' side of the switch, supplied by the program; without it the switch only
    // rebuilds the copper lists.
    void SetUnitSwitchPages(UnitSwitchPages* pages) { unitSwitchPages_ = pages; }

    // --- substrate material -------------------------------------------------------------
    void MaterialChanged();
    double materialCurrentFactor() const { return materialCurrentFactor_; }

    // --- Program Options state ----------------------------------------------------------
    ProgramOptions& programOptions() { return programOptions_; }
    const ProgramOptions& programOptions() const { return programOptions_; }

    // --- commands -----------------------------------------------------------------------
    // Menu and tray commands by handler name; later subsystems add theirs.
    void RegisterCommand(std::string handler, form::Handler command);
    bool HasCommand(std::string_view handler) const;
    // Runs a command through the dispatcher; false when no such command exists.
    bool RunCommand(std::string_view handler);
    // Ends the program (an exit command); the view or the CLI looks at it after each event.
    bool exitRequested() const { return exitRequested_; }
    void RequestExit() { exitRequested_ = true; }
    // Current-result fields that turn red on the material-temperature warning.
    void RegisterCurrentResult(form::Edit& field) { currentResults_.push_back(&field); }

private:
    void WireOptions();
    void ShowInformationFor(const Activation& activation);
    void FrameStructureList(const StructureList& list);
    void EnableSharedInputs(const SharedInputs& enables);
    void RebuildStructureList(const StructureList& list);

    form::Services services_;
    form::DecimalStyle decimalStyle_;
    std::array<std::unique_ptr<Page>, kPageCount> pages_;
    std::array<PageDeclarations, kPageCount> declarations_;
    UnitSwitchPages* unitSwitchPages_ = nullptr;
    CalculatorPage currentPage_ = CalculatorPage::ViaProperties;
    BoardParameters board_;
    ProgramOptions programOptions_;
    double materialCurrentFactor_ = 0.98;
    std::map<std::string, form::Handler, std::less<>> commands_;
    std::vector<form::Edit*> currentResults_;
    std::map<std::string, std::string> settingsCopy_;
    bool settingsFailureTold_ = false;
    int solveDepth_ = 0;
    bool solveHeld_ = false;  // the unit switch is rewriting inputs: no cycle on half-converted values
    bool exitRequested_ = false;
};

}  // namespace app
