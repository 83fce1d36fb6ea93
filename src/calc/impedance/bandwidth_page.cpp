#include "calc/impedance/bandwidth_page.hpp"

#include "app/main_window.hpp"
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

BandwidthPage::BandwidthPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::BandwidthAndLength) {
    RadioGroup12.setCaption(" Input Method ");
    RadioGroup12.setItems({"Signal Risetime", "Frequency"});
    RadioGroup12.setItemIndex(0);
    RadioGroup12.setHint("Select input method.");
    InputRow(Label30, "Signal Risetime", Edit19, "1", "Enter the signal risetime.", Edit279, "ns");
    FitUnitBox(Edit279, "ns");
    RadioGroup20.setCaption(" f Units ");
    RadioGroup20.setItems({kFrequencyUnitTexts[0], kFrequencyUnitTexts[1], kFrequencyUnitTexts[2]});
    RadioGroup20.setItemIndex(0);
    RadioGroup20.setHint("Select units for frequency.");
    RadioGroup20.setVisible(false);

    GroupBox41.setCaption(" IPC-2251 Method ");
    ResultRow(Label31, "Bandwidth", Edit22, "Bandwidth of signal pulse in MHz for given risetime.");
    ResultRow(Label77, "Propagation Speed (C/Sqrt(Er))", Edit43,
              "Speed at which a signal propagates in given substrate.");
    Label78.setCaption("Sr Divide by Factor");
    TrackBar2.setHint("Amount to divide Sr (Rise Distance) by for maximum conductor length.");
    UnitBox(Edit44, kRiseDistanceDivisors[1].text);
    Edit44.setHint("Value of Sr.");
    ResultRow(Label34, "Maximum Conductor Length", Edit24, kMaximumLengthHint);
    Edit24.setFontColor(form::Color::Red);

    GroupBox42.setCaption(" Frequency Domain Method ");
    ResultRow(Label32, "Full Wavelength (In Air)", Edit23, "Wavelength of signal.");
    Label82.setCaption("Lambda Divide by Factor");
    TrackBar3.setHint("Amount to divide Lambda by for maximum conductor length.");
    UnitBox(Edit47, kWavelengthDivisors[1].text);
    Edit47.setHint("Lambda divide by amount.");
    ResultRow(Label80, "Maximum Conductor Length", Edit45, kMaximumLengthHint);
    Edit45.setFontColor(form::Color::Red);

    Label124.setCaption("Speed of Light");
    Label124.setFontColor(form::Color::Blue);

    RadioGroup12.onClick = [this] { RadioGroup12Click(); };
    RadioGroup20.onClick = [this] { RadioGroup20Click(); };
    TrackBar2.onChange = [this] { TrackBar2Change(); };
    TrackBar3.onChange = [this] { TrackBar3Change(); };
    form.SolveOnEnter(Edit19);
}

// The structure list only matters to the rise-time estimate; page activation enables it, so
// it is switched off here again while the page works from a frequency.
void BandwidthPage::StructureChanged() { form_.RadioGroup3.setEnabled(riseTimeMode()); }

void BandwidthPage::RadioGroup12Click() {
    if (riseTimeMode()) {
        Edit19.setText("1");
        RadioGroup20.setVisible(false);
        Label30.setCaption("Signal Risetime");
        FitUnitBox(Edit279, "ns");
        GroupBox41.setVisible(true);
        form_.RadioGroup3.setEnabled(true);
        Edit19.setHint("Enter the signal risetime.");
    } else {
        Edit19.setText("100");
        RadioGroup20.setVisible(true);
        RadioGroup20.setItemIndex(0);
        Label30.setCaption("Frequency");
        FitUnitBox(Edit279, kFrequencyUnitTexts[0]);
        GroupBox41.setVisible(false);
        form_.RadioGroup3.setEnabled(false);
        Edit19.setHint("Enter the signal frequency.");
    }
    form_.Button1Click();
}

void BandwidthPage::RadioGroup20Click() {
    if (RadioGroup20.itemIndex() >= 0) FitUnitBox(Edit279, kFrequencyUnitTexts[RadioGroup20.itemIndex()]);
    form_.Button1Click();
}

void BandwidthPage::TrackBar2Change() {
    Edit44.setText(kRiseDistanceDivisors[TrackBar2.position()].text);
    form_.Button1Click();
}

void BandwidthPage::TrackBar3Change() {
    Edit47.setText(kWavelengthDivisors[TrackBar3.position()].text);
    form_.Button1Click();
}

void BandwidthPage::SolveBandwidth() {
    if (riseTimeMode()) SolveFromRiseTime();
    else SolveFromFrequency();
}

void BandwidthPage::SolveFromRiseTime() {
    const double er = form_.Read(form_.Edit7);
    if (er < 1) {
        form_.ShowMessage("Minimum dielectric constant value can't be less than 1");
        form_.Edit7.setText("1");
        form_.Button1Click();  // the nested cycle shows the results for Er = 1
        return;
    }
    const double riseTimeNs = form_.Read(Edit19);
    const double bandwidthMHz = SignalBandwidthMHz(riseTimeNs);
    form::WriteResult(Edit22, "%.5f MHz", bandwidthMHz);

    const double wavelength = PageLength(WavelengthInAirCm(bandwidthMHz));
    form::WriteResult(Edit23, lengthFormat(), wavelength);

    const auto circuit = form_.RadioGroup3.itemIndex() == 1 ? PassiveCircuit::Stripline : PassiveCircuit::Microstrip;
    const double maximumM = RiseDistanceM(riseTimeNs, er, circuit) * kRiseDistanceDivisors[TrackBar2.position()].factor;
    if (form_.metric()) form::WriteResult(Edit24, "%.5f cm", maximumM * 100);
    else form::WriteResult(Edit24, "%.5f Inches", InchesFromMetres(maximumM));

    form::WriteResult(Edit43, "%.3f m/s", PropagationSpeedMPerS(er));
    form::WriteResult(Edit45, lengthFormat(), wavelength * kWavelengthDivisors[TrackBar3.position()].factor);
}

// Er plays no part here: the wavelength is the one in air.
void BandwidthPage::SolveFromFrequency() {
    const auto unit = static_cast<FrequencyUnit>(RadioGroup20.itemIndex() < 0 ? 0 : RadioGroup20.itemIndex());
    const double wavelength = PageLength(WavelengthInAirCm(FrequencyInMHz(form_.Read(Edit19), unit)));
    form::WriteResult(Edit23, lengthFormat(), wavelength);
    form::WriteResult(Edit45, lengthFormat(), wavelength * kWavelengthDivisors[TrackBar3.position()].factor);
}

double BandwidthPage::PageLength(double cm) const { return form_.metric() ? cm : InchesFromCm(cm); }

const char* BandwidthPage::lengthFormat() const { return form_.metric() ? "%.5f cm" : "%.5f Inches"; }

}  // namespace calc
