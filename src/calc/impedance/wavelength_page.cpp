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

// The picture of each wavelength fraction, in the order of kWaveFractions (TrackBar4's positions).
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

WavelengthPage::WavelengthPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::WavelengthCalculator) {
    RadioGroup22.setCaption(" Input Method ");
    RadioGroup22.setItems({"Period", "Frequency"});
    RadioGroup22.setItemIndex(0);
    RadioGroup22.setHint("Select input method.");
    InputRow(Label220, "Period", Edit103, "10", "Enter the signal period.");
    RadioGroup21.setCaption(" Units ");
    RadioGroup21.setItems({kPeriodUnitTexts[0], kPeriodUnitTexts[1]});
    RadioGroup21.setItemIndex(0);
    RadioGroup21.setHint("Select units for time.");
    UnitBox(Edit280, kPeriodUnitTexts[0]);
    FitUnitBox(Edit280, kPeriodUnitTexts[0]);
    InputRow(Label117, "Er Eff", Edit150, "4",
             "Enter effective dielectric constant; this may not always be the Er of the PCB substrate.");
    Label221.setCaption("Wavelength Divide");
    TrackBar4.setHint("Amount to divide by for wavelength.");
    ResultRow(Label222, kWaveFractions[0].name, Edit104, "Wavelength for given frequency in substrate.");
    Label162.setCaption("Note:");
    Label163.setCaption("Enter an Er Eff of 1 for wavelength in air.");
    Button4.setCaption("Er Eff Calculator");
    Label160.setCaption("Wavelength Information");
    Label164.setCaption("Er Effective Information");
    Label33.setCaption("Speed of Light");
    for (form::Label* link : {&Label160, &Label164, &Label33}) link->setFontColor(form::Color::Blue);
    Image31.setPicture("wavelength");
    Image32.setPicture(kFractionPictures[0]);

    RadioGroup22.onClick = [this] { RadioGroup22Click(); };
    RadioGroup21.onClick = [this] { RadioGroup21Click(); };
    TrackBar4.onChange = [this] { TrackBar4Change(); };
    Button4.onClick = [this] { Button4Click(); };
    for (form::Edit* field : {&Edit103, &Edit150}) form.SolveOnEnter(*field);
}

// The number in Edit103 stays as typed; only its meaning changes.
void WavelengthPage::RadioGroup22Click() {
    RadioGroup21.clearItems();
    if (periodMode()) {
        Label220.setCaption("Period");
        for (const char* unit : kPeriodUnitTexts) RadioGroup21.addItem(unit);
        RadioGroup21.setHint("Select units for time.");
        Edit103.setHint("Enter the signal period.");
    } else {
        Label220.setCaption("Frequency");
        for (const char* unit : kFrequencyUnitTexts) RadioGroup21.addItem(unit);
        RadioGroup21.setHint("Select units for frequency.");
        Edit103.setHint("Enter the signal frequency.");
    }
    RadioGroup21.setItemIndex(0);  // writes the unit text and solves
    form_.Button1Click();
}

void WavelengthPage::RadioGroup21Click() {
    const int unit = RadioGroup21.itemIndex();
    if (unit >= 0) FitUnitBox(Edit280, RadioGroup21.items()[static_cast<size_t>(unit)]);
    form_.Button1Click();
}

void WavelengthPage::TrackBar4Change() {
    Label222.setCaption(kWaveFractions[TrackBar4.position()].name);
    Image32.setPicture(kFractionPictures[TrackBar4.position()]);
    form_.Button1Click();
}

// The Er effective page takes a frequency in MHz: a period, or a frequency in another unit, is
// handed over converted, in the user's decimal style. A text that is no number goes over as it
// stands, for that page to report.
void WavelengthPage::Button4Click() {
    const bool alreadyMHz = !periodMode() && RadioGroup21.itemIndex() == 0;
    double value = 0;
    std::string text = Edit103.text();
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
    RadioGroup22.setItemIndex(1);
    RadioGroup21.setItemIndex(0);
    Edit103.setText(value.frequencyMHz);
    if (value.erEffective) Edit150.setText(*value.erEffective);
}

double WavelengthPage::FrequencyMHz(double value) const {
    const int unit = RadioGroup21.itemIndex() < 0 ? 0 : RadioGroup21.itemIndex();
    if (periodMode()) return FrequencyFromPeriodMHz(value, static_cast<PeriodUnit>(unit));
    return FrequencyInMHz(value, static_cast<FrequencyUnit>(unit));
}

void WavelengthPage::SolveWavelength() {
    const double fraction = kWaveFractions[TrackBar4.position()].factor;
    const double frequencyMHz = FrequencyMHz(form_.Read(Edit103));
    const double wavelengthCm = WavelengthCm(frequencyMHz, form_.Read(Edit150));
    if (form_.metric()) form::WriteResult(Edit104, "%.5f cm", wavelengthCm * fraction);
    else form::WriteResult(Edit104, "%.5f Inches", InchesFromCm(wavelengthCm) * fraction);
}

}  // namespace calc
