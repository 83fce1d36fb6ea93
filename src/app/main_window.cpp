#include "app/main_window.hpp"

#include <stdexcept>

#include "app/page_table.hpp"
#include "form/dispatch.hpp"

namespace app {

MainFrame::MainFrame(form::Window& w) : window_(w) {
    std::vector<std::string> tabs;
    for (const PageInfo& page : kPages) tabs.emplace_back(page.tabCaption);
    pageTabs.setTabs(std::move(tabs));
    statusBar.setPanelCount(2);
    registryError.setCaption("Registry Error!");
    registryError.setFontColor(form::Color::Red);
    registryError.setHint("Registry error detected, click to reinstall the keys.");
    registryError.setVisible(false);
    decimalStyleFlag.setCaption("Label165");
    decimalStyleFlag.setVisible(false);
}

MainWindow::MainWindow(form::Services services, form::DecimalStyle decimalStyle, const PageFactory& createPage)
    : Window("TForm1"),
      MainFrame(static_cast<form::Window&>(*this)),
      OptionsPanel(static_cast<form::Window&>(*this), &pagePanel),
      InformationPanel(static_cast<form::Window&>(*this), &pagePanel),
      services_(services),
      decimalStyle_(std::move(decimalStyle)) {
    setCaption(std::string("Torvyn PCB Design, Inc. - Kalvex V7.08 - ") + kMakerAddress);
    setDecimalStyle(decimalStyle_);
    // The manual copper fields start in the user's spelling, so that a start in Metric converts
    // them like every other length (a point text would not read with a comma).
    WriteManualCopperDefaults();
    for (size_t i = 0; i < kPageCount; ++i) {
        pages_[i] = createPage(*this, static_cast<CalculatorPage>(i));
        if (!pages_[i]) throw std::logic_error("no model for page " + std::to_string(i));
    }
    for (size_t i = 0; i < kPageCount; ++i) declarations_[i] = pages_[i]->Declarations();
    WireOptions();
    for (int i = 0; i < kPageCount; ++i)
        RegisterCommand(kPages[static_cast<size_t>(i)].menuHandler, [this, i] { ActivatePage(i); });
    RegisterCommand("Exit1Click", [this] { RequestExit(); });
    RegisterCommand("Exit3Click", [this] { RequestExit(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::setDecimalStyle(form::DecimalStyle style) {
    decimalStyle_ = std::move(style);
    // The hidden label keeps "0" or "1"; another separator leaves its initial text.
    if (decimalStyle_.isPoint()) decimalStyleFlag.setCaption("0");
    else if (decimalStyle_.isComma()) decimalStyleFlag.setCaption("1");
}

void MainWindow::WireOptions() {
    pageTabs.onChange = [this] { PageTabChanged(); };
    solveButton.onClick = [this] { RunSolveCycle(); };
    structureList.onClick = [this] { StructureClicked(); };
    baseCopperList.onClick = [this] { BaseCopperClicked(); };
    platingList.onClick = [this] { PlatingClicked(); };
    planeThicknessList.onClick = [this] { PlaneThicknessClicked(); };
    unitsList.onClick = [this] { SwitchUnitSystem(); };
    materialList.onChange = [this] { MaterialChanged(); };
    substrateEr.onClick = [this] { SubstrateErClicked(); };
    substrateEr.onExit = [this] { SubstrateErLeft(); };
    substrateTg.onClick = [this] { SubstrateTgClicked(); };
    substrateTg.onExit = [this] { SubstrateTgLeft(); };
    temperatureRise.onExit = [this] { TemperatureRiseLeft(); };
    ambientTemperature.onExit = [this] { AmbientTemperatureLeft(); };
    ambientSpin.onExit = [this] { AmbientSpinLeft(); };
    for (form::Edit* field : {&temperatureRise, &ambientTemperature, &substrateEr, &substrateTg, &manualBaseCopper,
                              &manualPlating, &viaCount})
        SolveOnEnter(*field);
    for (form::UpDown* spinner : {&temperatureRiseSpin, &ambientSpin, &viaCountSpin}) {
        spinner->onChanging = [this] { RunSolveCycle(); };
        spinner->onClick = [this] { RunSolveCycle(); };
    }
}

void MainWindow::SolveOnEnter(form::Edit& field) {
    field.onKeyDown = [this](int key) { KeyDownSolve(key); };
}

calc::UnitSystem MainWindow::unitSystem() const {
    return unitsList.itemIndex() == 1 ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial;
}

void MainWindow::Dispatch(const form::Handler& handler) { form::Dispatch(services_.messages, handler); }

double MainWindow::Read(const form::Edit& field) const { return form::ReadNumber(field.text(), decimalStyle_); }

void MainWindow::WriteDefault(form::Edit& field, std::string_view pointText) {
    if (decimalStyle_.kind() == form::DecimalStyle::Kind::Other) return;
    field.setText(decimalStyle_.Spell(pointText));
}

void MainWindow::WriteReset(form::Edit& field, std::string_view pointText) {
    field.setText(decimalStyle_.Spell(pointText));
}

void MainWindow::WriteSetting(const std::string& name, const std::string& value) {
    form::SettingsStore& store = services_.settings;
    if (store.OpenOrCreate()) settingsCopy_[name] = value;
    const bool written = store.Write(name, settingsCopy_[name]);
    store.Close();
    if (written || settingsFailureTold_) return;
    settingsFailureTold_ = true;
    ShowMessage("Failed to set data for '" + name + "'");
}

void MainWindow::RegisterCommand(std::string handler, form::Handler command) {
    commands_[std::move(handler)] = std::move(command);
}

bool MainWindow::HasCommand(std::string_view handler) const { return commands_.find(handler) != commands_.end(); }

bool MainWindow::RunCommand(std::string_view handler) {
    const auto it = commands_.find(handler);
    if (it == commands_.end()) return false;
    Dispatch(it->second);
    return true;
}

}  // namespace app
