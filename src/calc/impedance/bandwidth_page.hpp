#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 2: signal bandwidth and the longest conductor that needs no termination, from a rise
// time (IPC-2251 and frequency-domain methods) or from a frequency.
class BandwidthPage : public app::Page {
public:
    explicit BandwidthPage(app::MainWindow& form);
    void Solve() override { SolveBandwidth(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveBandwidth();

    void InputMethodClicked();
    void FrequencyUnitClicked();
    void RiseDistanceDivisorMoved();
    void WavelengthDivisorMoved();

    form::GroupBox& box = groupBox();
    KX_CONTROL(form::RadioGroup, inputMethod, "RadioGroup12", box);
    // The rise time or the frequency, by input method.
    KX_UNIT_ROW(box, inputCaption, "Label30", input, "Edit19", inputUnit, "Edit279");
    KX_CONTROL(form::RadioGroup, frequencyUnits, "RadioGroup20", box);
    KX_CONTROL(form::GroupBox, riseTimeMethodBox, "GroupBox41", box);
    KX_ROW(riseTimeMethodBox, bandwidthCaption, "Label31", bandwidth, "Edit22");
    KX_ROW(riseTimeMethodBox, propagationSpeedCaption, "Label77", propagationSpeed, "Edit43");
    KX_CONTROL(form::Label, riseDistanceDivisorCaption, "Label78", riseTimeMethodBox);
    KX_CONTROL(form::TrackBar, riseDistanceDivisorSlider, "TrackBar2", riseTimeMethodBox, 0, 6, 1);
    KX_CONTROL(form::Edit, riseDistanceDivisor, "Edit44", riseTimeMethodBox);
    KX_ROW(riseTimeMethodBox, riseTimeMaximumLengthCaption, "Label34", riseTimeMaximumLength, "Edit24");
    KX_CONTROL(form::GroupBox, frequencyDomainBox, "GroupBox42", box);
    KX_ROW(frequencyDomainBox, wavelengthCaption, "Label32", wavelength, "Edit23");
    KX_CONTROL(form::Label, wavelengthDivisorCaption, "Label82", frequencyDomainBox);
    KX_CONTROL(form::TrackBar, wavelengthDivisorSlider, "TrackBar3", frequencyDomainBox, 0, 3, 1);
    KX_CONTROL(form::Edit, wavelengthDivisor, "Edit47", frequencyDomainBox);
    KX_ROW(frequencyDomainBox, frequencyDomainMaximumLengthCaption, "Label80", frequencyDomainMaximumLength, "Edit45");
    KX_CONTROL(form::Label, speedOfLightLink, "Label124", box);

private:
    bool riseTimeMode() const { return inputMethod.itemIndex() != 1; }
    void SolveFromRiseTime();
    void SolveFromFrequency();
    // The full wavelength over the chosen divisor.
    void WriteFrequencyDomainMaximumLength(double fullWavelength);
    // Lengths show in inches (Imperial) or cm (Metric).
    double PageLength(double cm) const;
    const char* lengthFormat() const;
};

}  // namespace calc
