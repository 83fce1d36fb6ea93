// The board-wide inputs of the options panel: temperature checks, the material-temperature
// warning, the copper lookup and the Er / Tg field behaviours.
#include <cmath>

#include "app/main_window.hpp"
#include "app/materials.hpp"
#include "form/format.hpp"

namespace app {

using form::Color;

void TForm1::CheckTemperatureRise() {
    double rise = Read(Edit1);
    if (rise > 200) {
        ShowMessage("Maximum temperature rise can't be greater than 200C");
        Edit1.setText("200");
        rise = 200;
    }
    if (rise <= 0) {
        // The message speaks of 0; the reset value is 1.
        ShowMessage("Minimum temperature rise can't be less than 0C");
        Edit1.setText("1");
        rise = 1;
    }
    board_.temperatureRise = rise;
    ProgressBar1.setPosition(static_cast<int>(std::trunc(rise)));
    Label2.setCaption(form::Format("%0.1f", rise * 1.8));  // a difference: no +32
}

void TForm1::CheckAmbientTemperature() {
    double ambient = Read(Edit2);
    if (ambient > 200) {
        ShowMessage("Maximum ambient temperature can't be greater than 200C");
        Edit2.setText("200");
        ambient = 200;
    }
    ProgressBar2.setPosition(static_cast<int>(std::trunc(std::max(ambient, -80.0))));
    if (ambient < -80) {
        ShowMessage("Minimum ambient temperature can't be less than -80C");
        Edit2.setText("-80");
        ambient = -80;
    }
    board_.ambientTemperature = ambient;
    Label4.setCaption(form::Format("%0.1f", ambient * 1.8 + 32));
}

void TForm1::UpdateConductorTemperature() {
    board_.conductorTemperature = board_.ambientTemperature + board_.temperatureRise;
    if (currentPage_ == CalculatorPage::ViaProperties || currentPage_ == CalculatorPage::ConductorProperties) {
        Label27.setCaption(form::Format("%0.1f", board_.conductorTemperature));
        Label28.setCaption(form::Format("%0.1f", board_.conductorTemperature * 1.8 + 32));
    } else {
        Label27.setCaption("N/A");
        Label28.setCaption("N/A");
    }
}

void TForm1::CheckMaterialTemperature() {
    bool exceeded = false;
    if (Edit66.text() != "N/A") {
        const double tg = Read(Edit66);
        exceeded = board_.ambientTemperature + board_.temperatureRise > tg;
    }
    StatusBar1.setPanelText(1, exceeded ? "WARNING! Material temperature exceeded!" : "");
    for (form::Edit* field : currentResults_) field->setFontColor(exceeded ? Color::Red : Color::Navy);
}

double TableThickness(const CopperWeight* table, int size, int item, UnitSystem units) {
    if (item < 0 || item >= size) return 0;
    return units == UnitSystem::Metric ? table[item].mm : table[item].mils;
}

CopperLayers TForm1::CopperThickness() const {
    const UnitSystem units = unitSystem();
    if (!programOptions_.manualCopperWeight) {
        return {TableThickness(kBaseCopperWeights.data(), static_cast<int>(kBaseCopperWeights.size()),
                               RadioGroup4.itemIndex(), units),
                TableThickness(kPlatingWeights.data(), static_cast<int>(kPlatingWeights.size()),
                               RadioGroup1.itemIndex(), units)};
    }
    // Manual thicknesses are mils in Imperial and micrometres in Metric.
    const double scale = units == UnitSystem::Metric ? 0.001 : 1.0;
    const double base = Read(Edit136) * scale;
    const double plating = Read(Edit138) * scale;
    return {base, plating};
}

void TForm1::ShowTotalCopperThickness(double totalThickness) {
    if (metric()) Label56.setCaption(form::Format("%3.0f um", totalThickness * 1000));
    else Label56.setCaption(form::Format("%.2f mils", totalThickness));
}

void TForm1::SetManualCopperWeight(bool on) {
    programOptions_.manualCopperWeight = on;
    if (!on) {
        RadioGroup1.setVisible(true);
        RadioGroup4.setVisible(true);
        GroupBox31.setVisible(false);
        GroupBox32.setVisible(false);
        WriteSetting("Manual_Copper_Weight", "0");
        return;
    }
    const int p = currentPageNumber();
    if (p <= 12) {
        RadioGroup1.setVisible(false);
        RadioGroup4.setVisible(false);
        GroupBox31.setVisible(true);
        GroupBox32.setVisible(true);
        const int structure = RadioGroup3.itemIndex();
        const bool baseEnabled = p == 1 || p == 3 || p == 7 || p == 12;
        const bool platingEnabled = (p == 1 && structure == 1) || (p == 3 && structure == 0) ||
                                    (p == 7 && structure == 0) || p == 12;
        form::SetEnabled({&GroupBox31, &Edit136, &Edit137}, baseEnabled);
        form::SetEnabled({&GroupBox32, &Edit138, &Edit139}, platingEnabled);
        if (metric()) {
            Edit136.setText("18");
            Edit138.setText("35");
        } else {
            WriteManualCopperDefaults();
        }
    }
    WriteSetting("Manual_Copper_Weight", "1");
}

void TForm1::WriteManualCopperDefaults() {
    WriteReset(Edit136, "0.7");
    WriteReset(Edit138, "1.4");
}

void TForm1::RadioGroup4Click() {
    WriteSetting("Base_Weight", std::to_string(RadioGroup4.itemIndex()));
    Button1Click();
}

void TForm1::RadioGroup1Click() {
    WriteSetting("Plate_Weight", std::to_string(RadioGroup1.itemIndex()));
    Button1Click();
}

void TForm1::RadioGroup5Click() { Button1Click(); }

// Clicking into Er or Tg starts a custom material; leaving either empty restores "FR-4 STD".
void TForm1::Edit7Click() {
    Edit7.setText("");
    ComboBox1.setItemIndex(kCustomMaterial);
}

void TForm1::Edit7Exit() {
    if (!Edit7.text().empty()) return;
    ComboBox1.setItemIndex(0);
    WriteDefault(Edit7, "4.6");
}

void TForm1::Edit66Click() {
    Edit66.setText("");
    ComboBox1.setItemIndex(kCustomMaterial);
}

void TForm1::Edit66Exit() {
    if (!Edit66.text().empty()) return;
    ComboBox1.setItemIndex(0);
    Edit66.setText("130");
}

void TForm1::Edit1Exit() { CheckTemperatureRise(); }
void TForm1::Edit2Exit() { CheckAmbientTemperature(); }
void TForm1::UpDown2Exit() { CheckAmbientTemperature(); }

}  // namespace app
