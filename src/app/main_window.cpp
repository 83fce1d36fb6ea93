#include "app/main_window.hpp"

#include <stdexcept>

#include "app/page_table.hpp"
#include "form/dispatch.hpp"

namespace app {

MainFrame::MainFrame(form::Window& w) : window_(w) {
    std::vector<std::string> tabs;
    for (const PageInfo& page : kPages) tabs.emplace_back(page.tabCaption);
    TabControl1.setTabs(std::move(tabs));
    StatusBar1.setPanelCount(2);
    Label301.setCaption("Registry Error!");
    Label301.setFontColor(form::Color::Red);
    Label301.setHint("Registry error detected, click to reinstall the keys.");
    Label301.setVisible(false);
    Label165.setCaption("Label165");
    Label165.setVisible(false);
}

TForm1::TForm1(form::Services services, form::DecimalStyle decimalStyle, const PageFactory& createPage)
    : Window("TForm1"),
      MainFrame(static_cast<form::Window&>(*this)),
      OptionsPanel(static_cast<form::Window&>(*this), &Panel1),
      InformationPanel(static_cast<form::Window&>(*this), &Panel1),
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
    for (int i = 0; i < kPageCount; ++i) RegisterCommand(kPages[static_cast<size_t>(i)].menuHandler, [this, i] { ActivatePage(i); });
    RegisterCommand("Exit1Click", [this] { RequestExit(); });
    RegisterCommand("Exit3Click", [this] { RequestExit(); });
}

TForm1::~TForm1() = default;

void TForm1::setDecimalStyle(form::DecimalStyle style) {
    decimalStyle_ = std::move(style);
    // The hidden label keeps "0" or "1"; another separator leaves its initial text.
    if (decimalStyle_.isPoint()) Label165.setCaption("0");
    else if (decimalStyle_.isComma()) Label165.setCaption("1");
}

void TForm1::WireOptions() {
    TabControl1.onChange = [this] { TabControl1Change(); };
    Button1.onClick = [this] { Button1Click(); };
    RadioGroup3.onClick = [this] { RadioGroup3Click(); };
    RadioGroup4.onClick = [this] { RadioGroup4Click(); };
    RadioGroup1.onClick = [this] { RadioGroup1Click(); };
    RadioGroup5.onClick = [this] { RadioGroup5Click(); };
    RadioGroup6.onClick = [this] { RadioGroup6Click(); };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
    Edit7.onClick = [this] { Edit7Click(); };
    Edit7.onExit = [this] { Edit7Exit(); };
    Edit66.onClick = [this] { Edit66Click(); };
    Edit66.onExit = [this] { Edit66Exit(); };
    Edit1.onExit = [this] { Edit1Exit(); };
    Edit2.onExit = [this] { Edit2Exit(); };
    UpDown2.onExit = [this] { UpDown2Exit(); };
    for (form::Edit* field : {&Edit1, &Edit2, &Edit7, &Edit66, &Edit136, &Edit138, &Edit227}) SolveOnEnter(*field);
    for (form::UpDown* spinner : {&UpDown1, &UpDown2, &UpDown6}) {
        spinner->onChanging = [this] { Button1Click(); };
        spinner->onClick = [this] { Button1Click(); };
    }
}

void TForm1::SolveOnEnter(form::Edit& field) {
    field.onKeyDown = [this](int key) { KeyDownSolve(key); };
}

UnitSystem TForm1::unitSystem() const {
    return RadioGroup6.itemIndex() == 1 ? UnitSystem::Metric : UnitSystem::Imperial;
}

void TForm1::Dispatch(const form::Handler& handler) { form::Dispatch(services_.messages, handler); }

double TForm1::Read(const form::Edit& field) const { return form::ReadNumber(field.text(), decimalStyle_); }

void TForm1::WriteDefault(form::Edit& field, std::string_view pointText) {
    if (decimalStyle_.kind() == form::DecimalStyle::Kind::Other) return;
    field.setText(decimalStyle_.Spell(pointText));
}

void TForm1::WriteReset(form::Edit& field, std::string_view pointText) {
    field.setText(decimalStyle_.Spell(pointText));
}

void TForm1::WriteSetting(const std::string& name, const std::string& value) {
    form::SettingsStore& store = services_.settings;
    if (store.OpenOrCreate()) settingsCopy_[name] = value;
    const bool written = store.Write(name, settingsCopy_[name]);
    store.Close();
    if (written || settingsFailureTold_) return;
    settingsFailureTold_ = true;
    ShowMessage("Failed to set data for '" + name + "'");
}

void TForm1::RegisterCommand(std::string handler, form::Handler command) {
    commands_[std::move(handler)] = std::move(command);
}

bool TForm1::HasCommand(std::string_view handler) const { return commands_.find(handler) != commands_.end(); }

bool TForm1::RunCommand(std::string_view handler) {
    const auto it = commands_.find(handler);
    if (it == commands_.end()) return false;
    Dispatch(it->second);
    return true;
}

}  // namespace app
