// The board-wide inputs of the options panel: temperature checks, the material-temperature
// warning, the copper lookup and the Er / Tg field behaviours.
#include <cmath>

#include "app/main_window.hpp"
#include "app/materials.hpp"
#include "form/format.hpp"

namespace app {

using form::Color;

void MainWindow::CheckTemperatureRise() {
    double rise = Read(temperatureRise);
    if (rise > 200) {
        ShowMessage("Maximum temperature rise can't be greater than 200C");
        temperatureRise.setText("200");
        rise = 200;
    }
    if (rise <= 0) {
        // The message speaks of 0; the reset value is 1.
        ShowMessage("Minimum temperature rise can't be less than 0C");
        temperatureRise.setText("1");
        rise = 1;
    }
    board_.temperatureRise = rise;
    temperatureRiseBar.setPosition(static_cast<int>(std::trunc(rise)));
    temperatureRiseFahrenheit.setCaption(form::Format("%0.1f", rise * 1.8));  // a difference: no +32
}

void MainWindow::CheckAmbientTemperature() {
    double ambient = Read(ambientTemperature);
    if (ambient > 200) {
        ShowMessage("Maximum ambient temperature can't be greater than 200C");
        ambientTemperature.setText("200");
        ambient = 200;
    }
    ambientBar.setPosition(static_cast<int>(std::trunc(std::max(ambient, -80.0))));
    if (ambient < -80) {
        ShowMessage("Minimum ambient temperature can't be less than -80C");
        ambientTemperature.setText("-80");
        ambient = -80;
    }
    board_.ambientTemperature = ambient;
    ambientFahrenheit.setCaption(form::Format("%0.1f", ambient * 1.8 + 32));
}

void MainWindow::UpdateConductorTemperature() {
    board_.conductorTemperature = board_.ambientTemperature + board_.temperatureRise;
    if (currentPage_ == CalculatorPage::ViaProperties || currentPage_ == CalculatorPage::ConductorProperties) {
        celsius.setCaption(form::Format("%0.1f", board_.conductorTemperature));
        fahrenheit.setCaption(form::Format("%0.1f", board_.conductorTemperature * 1.8 + 32));
    } else {
        celsius.setCaption("N/A");
        fahrenheit.setCaption("N/A");
    }
}

void MainWindow::CheckMaterialTemperature() {
    bool exceeded = false;
    if (substrateTg.text() != "N/A") {
        const double tg = Read(substrateTg);
        exceeded = board_.ambientTemperature + board_.temperatureRise > tg;
    }
    statusBar.setPanelText(1, exceeded ? "WARNING! Material temperature exceeded!" : "");
    for (form::Edit* field : currentResults_) field->setFontColor(exceeded ? Color::Red : Color::Navy);
}

double TableThickness(const CopperWeight* table, int size, int item, calc::UnitSystem units) {
    if (item < 0 || item >= size) return 0;
    return units == calc::UnitSystem::Metric ? table[item].mm : table[item].mils;
}

CopperLayers MainWindow::CopperThickness() const {
    const calc::UnitSystem units = unitSystem();
    if (!programOptions_.manualCopperWeight) {
        return {TableThickness(kBaseCopperWeights.data(), static_cast<int>(kBaseCopperWeights.size()),
                               baseCopperList.itemIndex(), units),
                TableThickness(kPlatingWeights.data(), static_cast<int>(kPlatingWeights.size()),
                               platingList.itemIndex(), units)};
    }
    // Manual thicknesses are mils in Imperial and micrometres in Metric.
    const double scale = units == calc::UnitSystem::Metric ? 0.001 : 1.0;
    const double base = Read(manualBaseCopper) * scale;
    const double plating = Read(manualPlating) * scale;
    return {base, plating};
}

void MainWindow::ShowTotalCopperThickness(double totalThickness) {
    if (metric()) totalCopper.setCaption(form::Format("%3.0f um", totalThickness * 1000));
    else totalCopper.setCaption(form::Format("%.2f mils", totalThickness));
}

void MainWindow::SetManualCopperWeight(bool on) {
    programOptions_.manualCopperWeight = on;
    if (!on) {
        platingList.setVisible(true);
        baseCopperList.setVisible(true);
        manualBaseCopperBox.setVisible(false);
        manualPlatingBox.setVisible(false);
        WriteSetting("Manual_Copper_Weight", "0");
        return;
    }
    const int p = currentPageNumber();
    if (p <= 12) {
        platingList.setVisible(false);
        baseCopperList.setVisible(false);
        manualBaseCopperBox.setVisible(true);
        manualPlatingBox.setVisible(true);
        const int structure = structureList.itemIndex();
        const bool baseEnabled = p == 1 || p == 3 || p == 7 || p == 12;
        const bool platingEnabled =
            (p == 1 && structure == 1) || (p == 3 && structure == 0) || (p == 7 && structure == 0) || p == 12;
        form::SetEnabled({&manualBaseCopperBox, &manualBaseCopper, &manualBaseCopperUnit}, baseEnabled);
        form::SetEnabled({&manualPlatingBox, &manualPlating, &manualPlatingUnit}, platingEnabled);
        if (metric()) {
            manualBaseCopper.setText("18");
            manualPlating.setText("35");
        } else {
            WriteManualCopperDefaults();
        }
    }
    WriteSetting("Manual_Copper_Weight", "1");
}

void MainWindow::WriteManualCopperDefaults() {
    WriteReset(manualBaseCopper, "0.7");
    WriteReset(manualPlating, "1.4");
}

void MainWindow::BaseCopperClicked() {
    WriteSetting("Base_Weight", std::to_string(baseCopperList.itemIndex()));
    RunSolveCycle();
}

void MainWindow::PlatingClicked() {
    WriteSetting("Plate_Weight", std::to_string(platingList.itemIndex()));
    RunSolveCycle();
}

void MainWindow::PlaneThicknessClicked() { RunSolveCycle(); }

// Clicking into Er or Tg starts a custom material; leaving either empty restores "FR-4 STD".
void MainWindow::SubstrateErClicked() {
    substrateEr.setText("");
    materialList.setItemIndex(kCustomMaterial);
}

void MainWindow::SubstrateErLeft() {
    if (!substrateEr.text().empty()) return;
    materialList.setItemIndex(0);
    WriteDefault(substrateEr, "4.6");
}

void MainWindow::SubstrateTgClicked() {
    substrateTg.setText("");
    materialList.setItemIndex(kCustomMaterial);
}

void MainWindow::SubstrateTgLeft() {
    if (!substrateTg.text().empty()) return;
    materialList.setItemIndex(0);
    substrateTg.setText("130");
}

void MainWindow::TemperatureRiseLeft() { CheckTemperatureRise(); }
void MainWindow::AmbientTemperatureLeft() { CheckAmbientTemperature(); }
void MainWindow::AmbientSpinLeft() { CheckAmbientTemperature(); }

}  // namespace app
