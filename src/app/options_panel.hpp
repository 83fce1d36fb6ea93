#pragma once

#include "app/page_declarations.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace app {

// The board-wide inputs beside the pages: copper, structure list, substrate, temperatures,
// units and the "Solve!" / "Print" buttons.
struct OptionsPanel {
    OptionsPanel(form::Window& w, form::Control* panel1);
    // The manual copper thicknesses and their unit boxes, for the unit switch.
    UnitDeclarations DeclaredUnits();

    form::Window& window_;
    form::Control* panel1_;

    KX_CONTROL_ID(form::GroupBox, GroupBox2, *panel1_);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup6, GroupBox2);  // units
    KX_CONTROL_ID(form::RadioGroup, RadioGroup4, GroupBox2);  // base copper weight
    KX_CONTROL_ID(form::RadioGroup, RadioGroup1, GroupBox2);  // plating thickness
    KX_CONTROL_ID(form::RadioGroup, RadioGroup5, GroupBox2);  // plane thickness
    KX_CONTROL_ID(form::RadioGroup, RadioGroup3, GroupBox2);  // structure list, rebuilt per page
    KX_CONTROL_ID(form::GroupBox, GroupBox31, GroupBox2);     // manual base copper
    KX_CONTROL_ID(form::Edit, Edit136, GroupBox31);
    KX_CONTROL_ID(form::Edit, Edit137, GroupBox31);
    KX_CONTROL_ID(form::GroupBox, GroupBox32, GroupBox2);     // manual plating
    KX_CONTROL_ID(form::Edit, Edit138, GroupBox32);
    KX_CONTROL_ID(form::Edit, Edit139, GroupBox32);
    KX_CONTROL_ID(form::GroupBox, GroupBox9, GroupBox2);      // substrate
    KX_CONTROL_ID(form::Label, Label35, GroupBox9);
    KX_CONTROL_ID(form::ComboBox, ComboBox1, GroupBox9);
    KX_CONTROL_ID(form::Label, Label36, GroupBox9);
    KX_CONTROL_ID(form::Edit, Edit7, GroupBox9);              // Er
    KX_CONTROL_ID(form::Label, Label9, GroupBox9);
    KX_CONTROL_ID(form::Edit, Edit66, GroupBox9);             // Tg
    KX_CONTROL_ID(form::GroupBox, GroupBox3, GroupBox2);      // temperature rise
    KX_CONTROL_ID(form::Edit, Edit1, GroupBox3);
    KX_CONTROL_ID(form::UpDown, UpDown1, GroupBox3, &Edit1, 0, 300, 20);
    KX_CONTROL_ID(form::ProgressBar, ProgressBar1, GroupBox3, 0, 200);
    KX_CONTROL_ID(form::Label, Label1, GroupBox3);
    KX_CONTROL_ID(form::Label, Label2, GroupBox3);
    KX_CONTROL_ID(form::GroupBox, GroupBox4, GroupBox2);      // ambient temperature
    KX_CONTROL_ID(form::Edit, Edit2, GroupBox4);
    KX_CONTROL_ID(form::UpDown, UpDown2, GroupBox4, &Edit2, -81, 300, 22);
    KX_CONTROL_ID(form::ProgressBar, ProgressBar2, GroupBox4, -80, 200);
    KX_CONTROL_ID(form::Label, Label3, GroupBox4);
    KX_CONTROL_ID(form::Label, Label4, GroupBox4);
    KX_CONTROL_ID(form::Panel, Panel2, GroupBox2);
    KX_CONTROL_ID(form::Button, Button1, Panel2);          // "Solve!"
    KX_CONTROL_ID(form::Button, Button2, Panel2);          // "Print"
    KX_CONTROL_ID(form::Label, Label29, Panel2);
    KX_CONTROL_ID(form::ProgressBar, ProgressBar3, Panel2, 0, 100);
};

// The shared display area below the options.
struct InformationPanel {
    InformationPanel(form::Window& w, form::Control* panel1);
    form::Window& window_;
    form::Control* panel1_;

    KX_CONTROL_ID(form::GroupBox, GroupBox30, *panel1_);
    // Caption and value labels, side by side.
    KX_CONTROLS_ID(form::Label, GroupBox30, Label55, Label56);    // total copper thickness
    KX_CONTROLS_ID(form::Label, GroupBox30, Label106, Label110);  // via thermal resistance
    KX_CONTROL_ID(form::Label, Label284, GroupBox30);             // via count
    KX_CONTROL_ID(form::Edit, Edit227, GroupBox30);
    KX_CONTROL_ID(form::UpDown, UpDown6, GroupBox30, &Edit227, 1, 999, 10);
    KX_CONTROL_ID(form::Label, Label285, GroupBox30);
    KX_CONTROLS_ID(form::Label, GroupBox30, Label41, Label72);    // via voltage drop
    KX_CONTROLS_ID(form::Label, GroupBox30, Label319, Label320);  // series current
    KX_CONTROL_ID(form::Label, Label23, GroupBox30);              // via temperature
    KX_CONTROLS_ID(form::Label, GroupBox30, Label24, Label27);    // in degrees C
    KX_CONTROLS_ID(form::Label, GroupBox30, Label26, Label28);    // in degrees F
};

}  // namespace app
