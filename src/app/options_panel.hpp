#pragma once

#include "form/control.hpp"

namespace app {

// The board-wide inputs beside the pages: copper, structure list, substrate, temperatures,
// units and the "Solve!" / "Print" buttons.
struct OptionsPanel {
    OptionsPanel(form::Window& w, form::Control* panel1);

    form::GroupBox GroupBox2;
    form::RadioGroup RadioGroup6;  // units
    form::RadioGroup RadioGroup4;  // base copper weight
    form::RadioGroup RadioGroup1;  // plating thickness
    form::RadioGroup RadioGroup5;  // plane thickness
    form::RadioGroup RadioGroup3;  // structure list, rebuilt per page
    form::GroupBox GroupBox31;     // manual base copper
    form::Edit Edit136;
    form::Edit Edit137;
    form::GroupBox GroupBox32;     // manual plating
    form::Edit Edit138;
    form::Edit Edit139;
    form::GroupBox GroupBox9;      // substrate
    form::Label Label35;
    form::ComboBox ComboBox1;
    form::Label Label36;
    form::Edit Edit7;              // Er
    form::Label Label9;
    form::Edit Edit66;             // Tg
    form::GroupBox GroupBox3;      // temperature rise
    form::Edit Edit1;
    form::UpDown UpDown1;
    form::ProgressBar ProgressBar1;
    form::Label Label1;
    form::Label Label2;
    form::GroupBox GroupBox4;      // ambient temperature
    form::Edit Edit2;
    form::UpDown UpDown2;
    form::ProgressBar ProgressBar2;
    form::Label Label3;
    form::Label Label4;
    form::Panel Panel2;
    form::Button Button1;          // "Solve!"
    form::Button Button2;          // "Print"
    form::Label Label29;
    form::ProgressBar ProgressBar3;
};

// The shared display area below the options.
struct InformationPanel {
    InformationPanel(form::Window& w, form::Control* panel1);

    form::GroupBox GroupBox30;
    form::Label Label55;
    form::Label Label56;
    form::Label Label106;
    form::Label Label110;
    form::Label Label284;
    form::Edit Edit227;
    form::UpDown UpDown6;
    form::Label Label285;
    form::Label Label41;
    form::Label Label72;
    form::Label Label319;
    form::Label Label320;
    form::Label Label23;
    form::Label Label24;
    form::Label Label27;
    form::Label Label26;
    form::Label Label28;
};

}  // namespace app
