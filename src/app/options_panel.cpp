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
    GroupBox2.setCaption(" Options  ");

    RadioGroup6.setCaption(" Units ");
    RadioGroup6.setItems({"Imperial", "Metric"});
    RadioGroup6.setItemIndex(0);
    RadioGroup6.setHint("Switch between imperial units and metric units.");

    RadioGroup4.setCaption(" Base Copper Weight ");
    RadioGroup4.setItems(CopperCaptions(kBaseCopperWeights, false));
    RadioGroup4.setItemIndex(1);
    RadioGroup4.setHint("Select the base weight of the copper clad on the PCB.");

    RadioGroup1.setCaption(" Plating Thickness ");
    RadioGroup1.setItems(CopperCaptions(kPlatingWeights, false));
    RadioGroup1.setItemIndex(2);
    RadioGroup1.setHint("Select the plating thickness for external layers.");
    RadioGroup1.setEnabled(false);

    RadioGroup5.setCaption(" Plane Thickness ");
    RadioGroup5.setItems({"0.5oz / 1oz", "2oz"});
    RadioGroup5.setItemIndex(0);
    RadioGroup5.setHint("Select between a 1oz and a 2oz plane.");
    RadioGroup5.setEnabled(false);

    RadioGroup3.setCaption(" Conductor Layer ");
    RadioGroup3.setItems({"Internal Layer", "External Layer"});
    RadioGroup3.setBounds({0, kShortListTop, 0, kShortListHeight});

    GroupBox31.setCaption(" Base Copper Weight ");
    GroupBox31.setVisible(false);
    InputField(Edit136, "0.7", "Enter copper weight manually.");
    UnitBox(Edit137, "mils");
    GroupBox32.setCaption(" Plating Thickness ");
    GroupBox32.setVisible(false);
    InputField(Edit138, "1.4", "Enter plating thickness weight manually.");
    UnitBox(Edit139, "mils");

    GroupBox9.setCaption(" Substrate Options ");
    Label35.setCaption("Material Selection");
    std::vector<std::string> materials;
    for (const Material& m : kMaterials) materials.emplace_back(m.name);
    materials.emplace_back("Custom");
    ComboBox1.setItems(std::move(materials));
    ComboBox1.setItemIndex(0);
    ComboBox1.setHint("Select the PCB substrate.");
    ComboBox1.setFontColor(Color::Navy);
    Label36.setCaption("Er");
    InputField(Edit7, "4.6", "Enter the dielectric constant (Er) of the substrate.");
    Label9.setCaption("Tg (\u00B0C)");
    InputField(Edit66, "130", "Enter the glass transition temperature (Tg) of the substrate.");

    TemperatureBox(GroupBox3, " Temp Rise (\u00B0C) ", Edit1, "20",
                   "Enter the allowed temperature rise of the conductor above ambient.", UpDown1, Label1, Label2,
                   "36.0", ProgressBar1, 20);
    TemperatureBox(GroupBox4, " Ambient Temp (\u00B0C) ", Edit2, "22", "Enter the ambient temperature.", UpDown2,
                   Label3, Label4, "71.6", ProgressBar2, 22);

    Button1.setCaption("Solve!");
    Button1.setHint("Solve using the given inputs.");
    Button2.setCaption("Print");
    Button2.setHint("Print this form.");
    Label29.setCaption("Printing...");
    Label29.setVisible(false);
    ProgressBar3.setVisible(false);
}

UnitDeclarations OptionsPanel::DeclaredUnits() {
    return {
        .convertedFields = {{&Edit136, 70, UnitConversion::ThinLength}, {&Edit138, 80, UnitConversion::ThinLength}},
        .unitTexts = {{&Edit137, "mils", "um"}, {&Edit139, "mils", "um"}},
    };
}

InformationPanel::InformationPanel(form::Window& w, form::Control* panel1) : window_(w), panel1_(panel1) {
    GroupBox30.setCaption(" Information ");
    Label55.setCaption("Total Copper Thickness");
    Label106.setCaption("Via Thermal Resistance");
    Label284.setCaption("Via Count:");
    // No typing limit: a count above 999 is typed in full and the via page resets it with its message.
    InputField(Edit227, "10", "Enter the number of vias.", 0);
    UpDown6.setHint(Edit227.hint());
    Label41.setCaption("Via Voltage Drop");
    Label319.setCaption("Series Current");
    Label319.setVisible(false);
    Label320.setVisible(false);
    Label23.setCaption("Via Temperature");
    Label24.setCaption("Temp in (\u00B0C) =");
    Label26.setCaption("Temp in (\u00B0F) =");
    for (form::Label* value : {&Label56, &Label110, &Label285, &Label72, &Label320, &Label27, &Label28}) {
        value->setCaption("N/A");
        value->setFontColor(Color::Navy);
    }
}

}  // namespace app
