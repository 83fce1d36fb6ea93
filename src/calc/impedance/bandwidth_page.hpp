#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 2: signal bandwidth and the longest conductor that needs no termination, from a rise
// time (IPC-2251 and frequency-domain methods) or from a frequency.
class BandwidthPage : public app::Page {
public:
    explicit BandwidthPage(app::TForm1& form);
    void Solve() override { SolveBandwidth(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveBandwidth();

    void RadioGroup12Click();
    void RadioGroup20Click();
    void TrackBar2Change();
    void TrackBar3Change();

    form::GroupBox& GroupBox6 = groupBox();
    KX_CONTROL_ID(form::RadioGroup, RadioGroup12, GroupBox6);  // " Input Method "
    KX_ROW_ID(GroupBox6, Label30, Edit19, Edit279);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup20, GroupBox6);  // " f Units "
    KX_CONTROL_ID(form::GroupBox, GroupBox41, GroupBox6);      // " IPC-2251 Method "
    KX_ROW_ID(GroupBox41, Label31, Edit22);
    KX_ROW_ID(GroupBox41, Label77, Edit43);
    KX_CONTROL_ID(form::Label, Label78, GroupBox41);
    KX_CONTROL_ID(form::TrackBar, TrackBar2, GroupBox41, 0, 6, 1);
    KX_CONTROL_ID(form::Edit, Edit44, GroupBox41);
    KX_ROW_ID(GroupBox41, Label34, Edit24);
    KX_CONTROL_ID(form::GroupBox, GroupBox42, GroupBox6);      // " Frequency Domain Method "
    KX_ROW_ID(GroupBox42, Label32, Edit23);
    KX_CONTROL_ID(form::Label, Label82, GroupBox42);
    KX_CONTROL_ID(form::TrackBar, TrackBar3, GroupBox42, 0, 3, 1);
    KX_CONTROL_ID(form::Edit, Edit47, GroupBox42);
    KX_ROW_ID(GroupBox42, Label80, Edit45);
    KX_CONTROL_ID(form::Label, Label124, GroupBox6);           // "Speed of Light"

private:
    bool riseTimeMode() const { return RadioGroup12.itemIndex() != 1; }
    void SolveFromRiseTime();
    void SolveFromFrequency();
    // Lengths show in inches (Imperial) or cm (Metric).
    double PageLength(double cm) const;
    const char* lengthFormat() const;
};

}  // namespace calc
