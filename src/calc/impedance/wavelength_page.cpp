#include "calc/impedance/wavelength_page.hpp"

#include <cmath>
#include <iterator>

#include "app/main_window.hpp"
#include "calc/impedance/frequency_units.hpp"
#include "calc/impedance/wavelength.hpp"
#include "calc/page_fields.hpp"
#include "calc/unit_box_fit.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

// The picture of each wavelength fraction, in the order of kWaveFractions (fractionSlider's positions).
constexpr const char* kFractionPictures[] = {
    "wavelength_fraction_full", "wavelength_fraction_3_4",  "wavelength_fraction_5_8",
    "wavelength_fraction_1_2",  "wavelength_fraction_1_4",  "wavelength_fraction_1_10",
    "wavelength_fraction_1_15", "wavelength_fraction_1_16", "wavelength_fraction_1_20",
};
static_assert(std::size(kFractionPictures) == std::size(kWaveFractions));

}  // namespace

// What the page tells page activation: its list shows a choice but stays disabled.
app::PageDeclarations WavelengthPage::Declarations() {
    return {.structureList = {" Conductor Layer ", {"Microstrip", "Stripline"}, 0}};
}

WavelengthPage::WavelengthPage(app::MainWindow& form) : Page(form, app::CalculatorPage::WavelengthCalculator) {
    inputMethod.setCaption(" Input Method ");
    inputMethod.setItems({"Period", "Frequency"});
    inputMethod.setItemIndex(0);
    inputMethod.setHint("Select input method.");
    InputRow(inputCaption, "Period", input, "10", "Enter the signal period.");
    inputUnits.setCaption(" Units ");
    inputUnits.setItems({kPeriodUnitTexts[0], kPeriodUnitTexts[1]});
    inputUnits.setItemIndex(0);
    inputUnits.setHint("Select units for time.");
    UnitBox(inputUnit, kPeriodUnitTexts[0]);
    FitUnitBox(inputUnit, kPeriodUnitTexts[0]);
    InputRow(erEffectiveCaption, "Er Eff", erEffective, "4",
             "Enter effective dielectric constant; this may not always be the Er of the PCB substrate.");
    fractionCaption.setCaption("Wavelength Divide");
    fractionSlider.setHint("Amount to divide by for wavelength.");
    ResultRow(wavelengthCaption, kWaveFractions[0].name, wavelength, "Wavelength for given frequency in substrate.");
    noteCaption.setCaption("Note:");
    noteText.setCaption("Enter an Er Eff of 1 for wavelength in air.");
    erEffectiveButton.setCaption("Er Eff Calculator");
    wavelengthLink.setCaption("Wavelength Information");
    erEffectiveLink.setCaption("Er Effective Information");
    speedOfLightLink.setCaption("Speed of Light");
    for (form::Label* link : {&wavelengthLink, &erEffectiveLink, &speedOfLightLink})
        link->setFontColor(form::Color::Blue);
    wavelengthPicture.setPicture("wavelength");
    fractionPicture.setPicture(kFractionPictures[0]);

    inputMethod.onClick = [this] { InputMethodClicked(); };
    inputUnits.onClick = [this] { InputUnitClicked(); };
    fractionSlider.onChange = [this] { FractionMoved(); };
    erEffectiveButton.onClick = [this] { OpenErEffective(); };
    for (form::Edit* field : {&input, &erEffective}) form.SolveOnEnter(*field);
}

// The number in input stays as typed; only its meaning changes.
void WavelengthPage::InputMethodClicked() {
    inputUnits.clearItems();
    if (periodMode()) {
        inputCaption.setCaption("Period");
        for (const char* unit : kPeriodUnitTexts) inputUnits.addItem(unit);
        inputUnits.setHint("Select units for time.");
        input.setHint("Enter the signal period.");
    } else {
        inputCaption.setCaption("Frequency");
        for (const char* unit : kFrequencyUnitTexts) inputUnits.addItem(unit);
        inputUnits.setHint("Select units for frequency.");
        input.setHint("Enter the signal frequency.");
    }
    inputUnits.setItemIndex(0);  // writes the unit text and solves
    form_.RunSolveCycle();
}

void WavelengthPage::InputUnitClicked() {
    const int unit = inputUnits.itemIndex();
    if (unit >= 0) FitUnitBox(inputUnit, inputUnits.items()[static_cast<size_t>(unit)]);
    form_.RunSolveCycle();
}

void WavelengthPage::FractionMoved() {
    wavelengthCaption.setCaption(kWaveFractions[fractionSlider.position()].name);
    fractionPicture.setPicture(kFractionPictures[fractionSlider.position()]);
    form_.RunSolveCycle();
}

// The Er effective page takes a frequency in MHz: a period, or a frequency in another unit, is
// handed over converted, in the user's decimal style. A text that is no number goes over as it
// stands, for that page to report.
void WavelengthPage::OpenErEffective() {
    const bool alreadyMHz = !periodMode() && inputUnits.itemIndex() == 0;
    double value = 0;
    std::string text = input.text();
    if (!alreadyMHz && form::TryReadNumber(text, form_.decimalStyle(), value)) {
        const double megahertz = FrequencyMHz(value);
        if (std::isfinite(megahertz)) text = form::FormatGeneral(megahertz, form_.decimalStyle());
    }
    form_.page(app::CalculatorPage::ErEffective).Receive({text, std::nullopt});
    form_.ActivatePage(static_cast<int>(app::CalculatorPage::ErEffective));
}

// The Er effective page sends its frequency in MHz: the page is switched to read it so, rather
// than take 500 MHz for a 500 ns period. Each selection runs its click handler.
void WavelengthPage::Receive(const app::HandOver& value) {
    inputMethod.setItemIndex(1);
    inputUnits.setItemIndex(0);
    input.setText(value.frequencyMHz);
    if (value.erEffective) erEffective.setText(*value.erEffective);
}

double WavelengthPage::FrequencyMHz(double value) const {
    const int unit = inputUnits.itemIndex() < 0 ? 0 : inputUnits.itemIndex();
    if (periodMode()) return FrequencyFromPeriodMHz(value, static_cast<PeriodUnit>(unit));
    return FrequencyInMHz(value, static_cast<FrequencyUnit>(unit));
}

void WavelengthPage::SolveWavelength() {
    const double fraction = kWaveFractions[fractionSlider.position()].factor;
    const double frequencyMHz = FrequencyMHz(form_.Read(input));
    const double wavelengthCm = WavelengthCm(frequencyMHz, form_.Read(erEffective));
    if (form_.metric()) form::WriteResult(wavelength, "%.5f cm", wavelengthCm * fraction);
    else form::WriteResult(wavelength, "%.5f Inches", InchesFromCm(wavelengthCm) * fraction);
}

}  // namespace calc
