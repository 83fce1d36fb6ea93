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

    KX_CONTROL(form::GroupBox, optionsBox, "GroupBox2", *panel1_);
    KX_CONTROL(form::RadioGroup, unitsList, "RadioGroup6", optionsBox);
    KX_CONTROL(form::RadioGroup, baseCopperList, "RadioGroup4", optionsBox);
    KX_CONTROL(form::RadioGroup, platingList, "RadioGroup1", optionsBox);
    KX_CONTROL(form::RadioGroup, planeThicknessList, "RadioGroup5", optionsBox);
    KX_CONTROL(form::RadioGroup, structureList, "RadioGroup3", optionsBox);
    KX_CONTROL(form::GroupBox, manualBaseCopperBox, "GroupBox31", optionsBox);
    KX_CONTROL(form::Edit, manualBaseCopper, "Edit136", manualBaseCopperBox);
    KX_CONTROL(form::Edit, manualBaseCopperUnit, "Edit137", manualBaseCopperBox);
    KX_CONTROL(form::GroupBox, manualPlatingBox, "GroupBox32", optionsBox);
    KX_CONTROL(form::Edit, manualPlating, "Edit138", manualPlatingBox);
    KX_CONTROL(form::Edit, manualPlatingUnit, "Edit139", manualPlatingBox);
    KX_CONTROL(form::GroupBox, substrateBox, "GroupBox9", optionsBox);
    KX_CONTROL(form::Label, materialCaption, "Label35", substrateBox);
    KX_CONTROL(form::ComboBox, materialList, "ComboBox1", substrateBox);
    KX_CONTROL(form::Label, substrateErCaption, "Label36", substrateBox);
    KX_CONTROL(form::Edit, substrateEr, "Edit7", substrateBox);
    KX_CONTROL(form::Label, substrateTgCaption, "Label9", substrateBox);
    KX_CONTROL(form::Edit, substrateTg, "Edit66", substrateBox);
    KX_CONTROL(form::GroupBox, temperatureRiseBox, "GroupBox3", optionsBox);
    KX_CONTROL(form::Edit, temperatureRise, "Edit1", temperatureRiseBox);
    KX_CONTROL(form::UpDown, temperatureRiseSpin, "UpDown1", temperatureRiseBox, &temperatureRise, 0, 300, 20);
    KX_CONTROL(form::ProgressBar, temperatureRiseBar, "ProgressBar1", temperatureRiseBox, 0, 200);
    KX_CONTROL(form::Label, temperatureRiseFahrenheitCaption, "Label1", temperatureRiseBox);
    KX_CONTROL(form::Label, temperatureRiseFahrenheit, "Label2", temperatureRiseBox);
    KX_CONTROL(form::GroupBox, ambientBox, "GroupBox4", optionsBox);
    KX_CONTROL(form::Edit, ambientTemperature, "Edit2", ambientBox);
    KX_CONTROL(form::UpDown, ambientSpin, "UpDown2", ambientBox, &ambientTemperature, -81, 300, 22);
    KX_CONTROL(form::ProgressBar, ambientBar, "ProgressBar2", ambientBox, -80, 200);
    KX_CONTROL(form::Label, ambientFahrenheitCaption, "Label3", ambientBox);
    KX_CONTROL(form::Label, ambientFahrenheit, "Label4", ambientBox);
    KX_CONTROL(form::Panel, buttonPanel, "Panel2", optionsBox);
    KX_CONTROL(form::Button, solveButton, "Button1", buttonPanel);
    KX_CONTROL(form::Button, printButton, "Button2", buttonPanel);
    KX_CONTROL(form::Label, printingCaption, "Label29", buttonPanel);
    KX_CONTROL(form::ProgressBar, printProgress, "ProgressBar3", buttonPanel, 0, 100);
};

// The shared display area below the options.
struct InformationPanel {
    InformationPanel(form::Window& w, form::Control* panel1);
    form::Window& window_;
    form::Control* panel1_;

    KX_CONTROL(form::GroupBox, informationBox, "GroupBox30", *panel1_);
    // Caption and value labels, side by side.
    KX_CONTROL(form::Label, totalCopperCaption, "Label55", informationBox);
    KX_CONTROL(form::Label, totalCopper, "Label56", informationBox);
    KX_CONTROL(form::Label, viaThermalResistanceCaption, "Label106", informationBox);
    KX_CONTROL(form::Label, viaThermalResistance, "Label110", informationBox);
    KX_CONTROL(form::Label, viaCountCaption, "Label284", informationBox);
    KX_CONTROL(form::Edit, viaCount, "Edit227", informationBox);
    KX_CONTROL(form::UpDown, viaCountSpin, "UpDown6", informationBox, &viaCount, 1, 999, 10);
    KX_CONTROL(form::Label, viaThermalResistancePerVia, "Label285", informationBox);
    KX_CONTROL(form::Label, viaVoltageDropCaption, "Label41", informationBox);
    KX_CONTROL(form::Label, viaVoltageDrop, "Label72", informationBox);
    KX_CONTROL(form::Label, seriesCurrentCaption, "Label319", informationBox);
    KX_CONTROL(form::Label, seriesCurrent, "Label320", informationBox);
    KX_CONTROL(form::Label, temperatureCaption, "Label23", informationBox);
    KX_CONTROL(form::Label, celsiusCaption, "Label24", informationBox);
    KX_CONTROL(form::Label, celsius, "Label27", informationBox);
    KX_CONTROL(form::Label, fahrenheitCaption, "Label26", informationBox);
    KX_CONTROL(form::Label, fahrenheit, "Label28", informationBox);
};

}  // namespace app
