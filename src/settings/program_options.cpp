#include "settings/program_options.hpp"

#include <string>

#include "app/main_window.hpp"
#include "shell/links.hpp"

namespace settings {

TForm6::TForm6(app::TForm1& main)
    : Window("TForm6"),
      main_(main) {
    setCaption("Program Options - Kalvex");

    RadioGroup1.setCaption("  IPC version for conductor calc  ");
    RadioGroup1.setItems({"IPC-2152 with modifiers", "IPC-2152 without modifiers", "IPC-2221A (Obsolete for amperage)"});
    RadioGroup1.setItemIndex(0);
    RadioGroup1.setHint("Choose between three IPC options to solve for amperage.");

    GroupBox1.setCaption(" Copper Weight ");
    CheckBox1.setCaption("Enter copper weight manually");
    CheckBox1.setHint("Select to enter copper weight manually.");

    RadioGroup2.setCaption("  Conductor Etch Factor  ");
    RadioGroup2.setItems({"Etch Factor 1:1", "None"});
    RadioGroup2.setItemIndex(0);
    RadioGroup2.setHint("Select the conductor's etch factor.");

    GroupBox2.setCaption(" Via Properties ");
    CheckBox2.setCaption("Disable Via Height for via current");

    Image2.setPicture("etch_factor_none");
    Image2.setVisible(false);
    Image3.setPicture("etch_factor_1_1");

    Button1.setCaption("Close");
    BitBtn1.setCaption("&Help");

    RadioGroup1.onClick = [this] { RadioGroup1Click(); };
    RadioGroup2.onClick = [this] { RadioGroup2Click(); };
    CheckBox1.onClick = [this] { CheckBox1Click(); };
    CheckBox2.onClick = [this] { CheckBox2Click(); };
    Button1.onClick = [this] { Button1Click(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    onCloseQuery = [this] { FormCloseQuery(); };
}

void TForm6::Open() {
    main_.setEnabled(false);
    setShown(true);
}

void TForm6::Show() { setShown(true); }

void TForm6::RadioGroup1Click() {
    const int version = RadioGroup1.itemIndex();
    main_.programOptions().ipcVersion = version;
    NotifyPages();
    main_.WriteSetting("IPC_Version", std::to_string(version));
    // The pages follow the new model at once, so the results never disagree with the mode
    // labels, even while the dialog stays open beside the main window.
    main_.RunSolveCycle();
}

void TForm6::RadioGroup2Click() {
    const int etch = RadioGroup2.itemIndex();
    main_.programOptions().etchFactor = etch;
    Image2.setVisible(etch == 1);
    Image3.setVisible(etch == 0);
    NotifyPages();
    main_.WriteSetting("Derating", std::to_string(etch));
    main_.RunSolveCycle();
}

void TForm6::CheckBox1Click() { main_.SetManualCopperWeight(CheckBox1.checked()); }

void TForm6::CheckBox2Click() {
    main_.programOptions().viaHeightDisabled = CheckBox2.checked();
    // The stored value says whether the height is used: the opposite of the check box.
    main_.WriteSetting("Via_Height_Enable", CheckBox2.checked() ? "0" : "1");
    main_.RunSolveCycle();
}

void TForm6::Button1Click() {
    setShown(false);
    main_.setEnabled(true);
    main_.RunSolveCycle();
}

void TForm6::FormCloseQuery() {
    setShown(false);
    main_.setEnabled(true);
}

void TForm6::BitBtn1Click() { shell::OpenSource("HelpTopics1Click", main_.services()); }

void TForm6::NotifyPages() {
    for (int i = 0; i < app::kPageCount; ++i) main_.page(static_cast<app::CalculatorPage>(i)).ProgramOptionsChanged();
}

}  // namespace settings
