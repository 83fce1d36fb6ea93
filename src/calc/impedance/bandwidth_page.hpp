#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 2: signal bandwidth and the longest conductor that needs no termination, from a rise
// time (IPC-2251 and frequency-domain methods) or from a frequency.
class BandwidthPage : public app::Page {
public:
    explicit BandwidthPage(app::TForm1& form);
    void Solve() override { SolveBandwidth(); }
    void StructureChanged() override;
    void SolveBandwidth();

    void RadioGroup12Click();
    void RadioGroup20Click();
    void TrackBar2Change();
    void TrackBar3Change();

    form::GroupBox& GroupBox6;
    form::RadioGroup RadioGroup12;  // " Input Method "
    form::Label Label30;
    form::Edit Edit19;
    form::Edit Edit279;
    form::RadioGroup RadioGroup20;  // " f Units "
    form::GroupBox GroupBox41;      // " IPC-2251 Method "
    form::Label Label31;
    form::Edit Edit22;
    form::Label Label77;
    form::Edit Edit43;
    form::Label Label78;
    form::TrackBar TrackBar2;
    form::Edit Edit44;
    form::Label Label34;
    form::Edit Edit24;
    form::GroupBox GroupBox42;      // " Frequency Domain Method "
    form::Label Label32;
    form::Edit Edit23;
    form::Label Label82;
    form::TrackBar TrackBar3;
    form::Edit Edit47;
    form::Label Label80;
    form::Edit Edit45;
    form::Label Label124;           // "Speed of Light"

private:
    bool riseTimeMode() const { return RadioGroup12.itemIndex() != 1; }
    void SolveFromRiseTime();
    void SolveFromFrequency();
    // Lengths show in inches (Imperial) or cm (Metric).
    double PageLength(double cm) const;
    const char* lengthFormat() const;
};

}  // namespace calc
