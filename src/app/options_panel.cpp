#include "app/options_panel.hpp"

#include <string>

#include "app/copper_thickness.hpp"
#include "app/materials.hpp"
#include "app/page_fields.hpp"
#include "app/page_table.hpp"

namespace app {

using form::Color;

namespace {

// A temperature box: the field in degrees C with its spinner, the reading in degrees F and the bar.
void TemperatureBox(form::GroupBox& box, std::string caption, form::Edit& field, std::string text, std::string hint,
                    form::UpDown& spinner, form::Label& fahrenheitCaption, form::Label& fahrenheit,
                    std::string fahrenheitText, form::ProgressBar& bar, int position) {
    box.setCaption(std::move(caption));
    InputField(field, std::move(text), std::move(hint));
    spinner.setHint(field.hint());
    fahrenheitCaption.setCaption("Temp in (\u00B0F) =");
    fahrenheit.setCaption(std::move(fahrenheitText));
    fahrenheit.setFontColor(Color::Navy);
    bar.setPosition(position);
}

}  // namespace

OptionsPanel::OptionsPanel(form::Window& w, form::Control* panel1) : window_(w), panel1_(panel1) {
    optionsBox.setCaption(" Options  ");

    unitsList.setCaption(" Units ");
    unitsList.setItems({"Imperial", "Metric"});
    unitsList.setItemIndex(0);
    unitsList.setHint("Switch between imperial units and metric units.");

    baseCopperList.setCaption(" Base Copper Weight ");
    baseCopperList.setItems(CopperCaptions(kBaseCopperWeights, false));
    baseCopperList.setItemIndex(1);
    baseCopperList.setHint("Select the base weight of the copper clad on the PCB.");

    platingList.setCaption(" Plating Thickness ");
    platingList.setItems(CopperCaptions(kPlatingWeights, false));
    platingList.setItemIndex(2);
    platingList.setHint("Select the plating thickness for external layers.");
    platingList.setEnabled(false);

    planeThicknessList.setCaption(" Plane Thickness ");
    planeThicknessList.setItems({"0.5oz / 1oz", "2oz"});
    planeThicknessList.setItemIndex(0);
    planeThicknessList.setHint("Select between a 1oz and a 2oz plane.");
    planeThicknessList.setEnabled(false);

    structureList.setCaption(" Conductor Layer ");
    structureList.setItems({"Internal Layer", "External Layer"});
    structureList.setBounds({0, kShortListTop, 0, kShortListHeight});

    manualBaseCopperBox.setCaption(" Base Copper Weight ");
    manualBaseCopperBox.setVisible(false);
    InputField(manualBaseCopper, "0.7", "Enter copper weight manually.");
    UnitBox(manualBaseCopperUnit, "mils");
    manualPlatingBox.setCaption(" Plating Thickness ");
    manualPlatingBox.setVisible(false);
    InputField(manualPlating, "1.4", "Enter plating thickness weight manually.");
    UnitBox(manualPlatingUnit, "mils");

    substrateBox.setCaption(" Substrate Options ");
    materialCaption.setCaption("Material Selection");
    std::vector<std::string> materials;
    for (const Material& m : kMaterials) materials.emplace_back(m.name);
    materials.emplace_back("Custom");
    materialList.setItems(std::move(materials));
    materialList.setItemIndex(0);
    materialList.setHint("Select the PCB substrate.");
    materialList.setFontColor(Color::Navy);
    substrateErCaption.setCaption("Er");
    InputField(substrateEr, "4.6", "Enter the dielectric constant (Er) of the substrate.");
    substrateTgCaption.setCaption("Tg (\u00B0C)");
    InputField(substrateTg, "130", "Enter the glass transition temperature (Tg) of the substrate.");

    TemperatureBox(temperatureRiseBox, " Temp Rise (\u00B0C) ", temperatureRise, "20",
                   "Enter the allowed temperature rise of the conductor above ambient.", temperatureRiseSpin,
                   temperatureRiseFahrenheitCaption, temperatureRiseFahrenheit, "36.0", temperatureRiseBar, 20);
    TemperatureBox(ambientBox, " Ambient Temp (\u00B0C) ", ambientTemperature, "22", "Enter the ambient temperature.",
                   ambientSpin, ambientFahrenheitCaption, ambientFahrenheit, "71.6", ambientBar, 22);

    solveButton.setCaption("Solve!");
    solveButton.setHint("Solve using the given inputs.");
    printButton.setCaption("Print");
    printButton.setHint("Print this form.");
    printingCaption.setCaption("Printing...");
    printingCaption.setVisible(false);
    printProgress.setVisible(false);
}

UnitDeclarations OptionsPanel::DeclaredUnits() {
    return {
        .convertedFields = {{&manualBaseCopper, 70, UnitConversion::ThinLength},
                            {&manualPlating, 80, UnitConversion::ThinLength}},
        .unitTexts = {{&manualBaseCopperUnit, "mils", "um"}, {&manualPlatingUnit, "mils", "um"}},
    };
}

InformationPanel::InformationPanel(form::Window& w, form::Control* panel1) : window_(w), panel1_(panel1) {
    informationBox.setCaption(" Information ");
    totalCopperCaption.setCaption("Total Copper Thickness");
    viaThermalResistanceCaption.setCaption("Via Thermal Resistance");
    viaCountCaption.setCaption("Via Count:");
    // No typing limit: a count above 999 is typed in full and the via page resets it with its message.
    InputField(viaCount, "10", "Enter the number of vias.", 0);
    viaCountSpin.setHint(viaCount.hint());
    viaVoltageDropCaption.setCaption("Via Voltage Drop");
    seriesCurrentCaption.setCaption("Series Current");
    seriesCurrentCaption.setVisible(false);
    seriesCurrent.setVisible(false);
    temperatureCaption.setCaption("Via Temperature");
    celsiusCaption.setCaption("Temp in (\u00B0C) =");
    fahrenheitCaption.setCaption("Temp in (\u00B0F) =");
    for (form::Label* value : {&totalCopper, &viaThermalResistance, &viaThermalResistancePerVia, &viaVoltageDrop,
                               &seriesCurrent, &celsius, &fahrenheit}) {
        value->setCaption("N/A");
        value->setFontColor(Color::Navy);
    }
}

}  // namespace app
