#include "calc/impedance/bandwidth_page.hpp"

#include "app/main_window.hpp"
#include "calc/er_input.hpp"
#include "calc/impedance/bandwidth.hpp"
#include "calc/impedance/frequency_units.hpp"
#include "calc/impedance/wavelength.hpp"
#include "calc/page_fields.hpp"
#include "calc/unit_box_fit.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {
constexpr const char* kMaximumLengthHint =
    "Maximum length a conductor can be before it is considered a transmission line. ";
}  // namespace

// What the page tells page activation.
app::PageDeclarations BandwidthPage::Declarations() {
    return {
        .structureList = {" Passive Circuits ", {"Microstrip", "Stripline"}, 0},
        .activation = {.enables = {.material = true, .materialCaption = true, .er = true, .structureList = true}},
    };
}

BandwidthPage::BandwidthPage(app::MainWindow& form) : Page(form, app::CalculatorPage::BandwidthAndLength) {
    inputMethod.setCaption(" Input Method ");
    inputMethod.setItems({"Signal Risetime", "Frequency"});
    inputMethod.setItemIndex(0);
    inputMethod.setHint("Select input method.");
    InputRow(inputCaption, "Signal Risetime", input, "1", "Enter the signal risetime.", inputUnit, "ns");
    FitUnitBox(inputUnit, "ns");
    frequencyUnits.setCaption(" f Units ");
    frequencyUnits.setItems({kFrequencyUnitTexts[0], kFrequencyUnitTexts[1], kFrequencyUnitTexts[2]});
    frequencyUnits.setItemIndex(0);
    frequencyUnits.setHint("Select units for frequency.");
    frequencyUnits.setVisible(false);

    riseTimeMethodBox.setCaption(" IPC-2251 Method ");
    ResultRow(bandwidthCaption, "Bandwidth", bandwidth, "Bandwidth of signal pulse in MHz for given risetime.");
    ResultRow(propagationSpeedCaption, "Propagation Speed (C/Sqrt(Er))", propagationSpeed,
              "Speed at which a signal propagates in given substrate.");
    riseDistanceDivisorCaption.setCaption("Sr Divide by Factor");
    riseDistanceDivisorSlider.setHint("Amount to divide Sr (Rise Distance) by for maximum conductor length.");
    UnitBox(riseDistanceDivisor, kRiseDistanceDivisors[1].text);
    riseDistanceDivisor.setHint("Value of Sr.");
    ResultRow(riseTimeMaximumLengthCaption, "Maximum Conductor Length", riseTimeMaximumLength, kMaximumLengthHint);
    riseTimeMaximumLength.setFontColor(form::Color::Red);

    frequencyDomainBox.setCaption(" Frequency Domain Method ");
    ResultRow(wavelengthCaption, "Full Wavelength (In Air)", wavelength, "Wavelength of signal.");
    wavelengthDivisorCaption.setCaption("Lambda Divide by Factor");
    wavelengthDivisorSlider.setHint("Amount to divide Lambda by for maximum conductor length.");
    UnitBox(wavelengthDivisor, kWavelengthDivisors[1].text);
    wavelengthDivisor.setHint("Lambda divide by amount.");
    ResultRow(frequencyDomainMaximumLengthCaption, "Maximum Conductor Length", frequencyDomainMaximumLength,
              kMaximumLengthHint);
    frequencyDomainMaximumLength.setFontColor(form::Color::Red);

    speedOfLightLink.setCaption("Speed of Light");
    speedOfLightLink.setFontColor(form::Color::Blue);

    inputMethod.onClick = [this] { InputMethodClicked(); };
    frequencyUnits.onClick = [this] { FrequencyUnitClicked(); };
    riseDistanceDivisorSlider.onChange = [this] { RiseDistanceDivisorMoved(); };
    wavelengthDivisorSlider.onChange = [this] { WavelengthDivisorMoved(); };
    form.SolveOnEnter(input);
}

// The structure list only matters to the rise-time estimate; page activation enables it, so
// it is switched off here again while the page works from a frequency.
void BandwidthPage::StructureChanged() { form_.structureList.setEnabled(riseTimeMode()); }

void BandwidthPage::InputMethodClicked() {
    if (riseTimeMode()) {
        input.setText("1");
        frequencyUnits.setVisible(false);
        inputCaption.setCaption("Signal Risetime");
        FitUnitBox(inputUnit, "ns");
        riseTimeMethodBox.setVisible(true);
        form_.structureList.setEnabled(true);
        input.setHint("Enter the signal risetime.");
    } else {
        input.setText("100");
        frequencyUnits.setVisible(true);
        frequencyUnits.setItemIndex(0);
        inputCaption.setCaption("Frequency");
        FitUnitBox(inputUnit, kFrequencyUnitTexts[0]);
        riseTimeMethodBox.setVisible(false);
        form_.structureList.setEnabled(false);
        input.setHint("Enter the signal frequency.");
    }
    form_.RunSolveCycle();
}

void BandwidthPage::FrequencyUnitClicked() {
    if (frequencyUnits.itemIndex() >= 0) FitUnitBox(inputUnit, kFrequencyUnitTexts[frequencyUnits.itemIndex()]);
    form_.RunSolveCycle();
}

void BandwidthPage::RiseDistanceDivisorMoved() {
    riseDistanceDivisor.setText(kRiseDistanceDivisors[riseDistanceDivisorSlider.position()].text);
    form_.RunSolveCycle();
}

void BandwidthPage::WavelengthDivisorMoved() {
    wavelengthDivisor.setText(kWavelengthDivisors[wavelengthDivisorSlider.position()].text);
    form_.RunSolveCycle();
}

void BandwidthPage::SolveBandwidth() {
    if (riseTimeMode()) SolveFromRiseTime();
    else SolveFromFrequency();
}

void BandwidthPage::SolveFromRiseTime() {
    const ErReading board = ReadBoardEr(form_, kErFromOne, AfterErReset::SolveAgain);
    if (board.reset) return;  // the nested cycle has shown the results for Er = 1
    const double er = board.value;
    const double riseTimeNs = form_.Read(input);
    const double bandwidthMHz = SignalBandwidthMHz(riseTimeNs);
    form::WriteResult(bandwidth, "%.5f MHz", bandwidthMHz);

    const double fullWavelength = PageLength(WavelengthInAirCm(bandwidthMHz));
    form::WriteResult(wavelength, lengthFormat(), fullWavelength);

    const bool stripline = form_.structureList.itemIndex() == static_cast<int>(PassiveCircuit::Stripline);
    const auto circuit = stripline ? PassiveCircuit::Stripline : PassiveCircuit::Microstrip;
    const double maximumM =
        RiseDistanceM(riseTimeNs, er, circuit) * kRiseDistanceDivisors[riseDistanceDivisorSlider.position()].factor;
    if (form_.metric()) form::WriteResult(riseTimeMaximumLength, "%.5f cm", maximumM * 100);
    else form::WriteResult(riseTimeMaximumLength, "%.5f Inches", InchesFromMetres(maximumM));

    form::WriteResult(propagationSpeed, "%.3f m/s", PropagationSpeedMPerS(er));
    WriteFrequencyDomainMaximumLength(fullWavelength);
}

// Er plays no part here: the wavelength is the one in air.
void BandwidthPage::SolveFromFrequency() {
    const auto unit = static_cast<FrequencyUnit>(frequencyUnits.itemIndex() < 0 ? 0 : frequencyUnits.itemIndex());
    const double fullWavelength = PageLength(WavelengthInAirCm(FrequencyInMHz(form_.Read(input), unit)));
    form::WriteResult(wavelength, lengthFormat(), fullWavelength);
    WriteFrequencyDomainMaximumLength(fullWavelength);
}

void BandwidthPage::WriteFrequencyDomainMaximumLength(double fullWavelength) {
    const double divisor = kWavelengthDivisors[wavelengthDivisorSlider.position()].factor;
    form::WriteResult(frequencyDomainMaximumLength, lengthFormat(), fullWavelength * divisor);
}

double BandwidthPage::PageLength(double cm) const { return form_.metric() ? cm : InchesFromCm(cm); }

const char* BandwidthPage::lengthFormat() const { return form_.metric() ? "%.5f cm" : "%.5f Inches"; }

}  // namespace calc
