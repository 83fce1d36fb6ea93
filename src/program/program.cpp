#include "program/program.hpp"

#include "calc/current/conductor_properties_page.hpp"
#include "program/page_factory.hpp"
#include "settings/startup_reader.hpp"

namespace app {

Program::Program(form::Services services, form::DecimalStyle decimalStyle)
    : services_(services),
      main_(std::make_unique<MainWindow>(services, std::move(decimalStyle), CreatePage)),
      declaredUnits_(std::make_unique<program::DeclaredUnits>(*main_)),
      options_(std::make_unique<settings::ProgramOptionsDialog>(*main_)),
      shell_(std::make_unique<shell::ShellWindows>(*main_)),
      install_(std::make_unique<settings::InstallDefaultsDialog>(*main_)) {
    main_->SetUnitSwitchPages(declaredUnits_.get());
    main_->RegisterCommand("CopperWeight1Click", [this] { options_->Open(); });
    main_->RegisterCommand("ReinstallRegistryKeys1Click", [this] { install_->Open(); });
    main_->registryError.onClick = [this] { install_->Open(); };
    // The conductor page's "?" beside its etch-factor note shows the dialog without disabling
    // the main window.
    main_->pageAs<calc::ConductorPropertiesPage>(CalculatorPage::ConductorProperties).programOptionsButton.onClick =
        [this] { options_->Show(); };
}

Program::~Program() = default;

std::vector<form::Window*> Program::windows() {
    return {main_.get(), &shell_->about, &shell_->splash, &shell_->references, options_.get(), install_.get()};
}

form::Window* Program::FindWindow(std::string_view name) {
    for (form::Window* window : windows())
        if (window->name() == name) return window;
    return nullptr;
}

void Program::Start() {
    MainWindow& form = *main_;
    form.setShown(true);
    // The splash window shows while its show handler reads and applies the settings, then
    // animates and closes.
    if (splash_) shell_->splash.setShown(true);
    settings::StartupReader reader(form, *options_);
    for (void (settings::StartupReader::*step)() :
         {&settings::StartupReader::ReadSettings, &settings::StartupReader::ShowDecimalStyle,
          &settings::StartupReader::WriteViaDefaults, &settings::StartupReader::ApplyStandardMaterial,
          &settings::StartupReader::ApplyUnits, &settings::StartupReader::ApplyPage,
          &settings::StartupReader::ApplyOptions})
        form.Dispatch([&reader, step] { (reader.*step)(); });
    if (splash_) form.Dispatch([this] { shell_->RunSplash(); });
    // The manual copper defaults, then one more solve cycle.
    form.Dispatch([&form] {
        if (!form.metric()) form.WriteManualCopperDefaults();
        form.RunSolveCycle();
    });
}

}  // namespace app
