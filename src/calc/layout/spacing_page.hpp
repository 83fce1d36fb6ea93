#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 6: minimum electrical clearance between conductors for a voltage band and device type,
// tabulated up to 500 V and extrapolated from the typed voltage above.
class ConductorSpacingPage : public app::Page {
public:
    explicit ConductorSpacingPage(app::TForm1& form);
    void Solve() override { SolveConductorSpacing(); }
    void SolveConductorSpacing();

    void RadioGroup9Click();
    void RadioGroup10Click();

    form::GroupBox& GroupBox13 = groupBox();
    KX_CONTROL_ID(form::RadioGroup, RadioGroup9, GroupBox13);   // " Voltage Between Conductors "
    KX_CONTROL_ID(form::RadioGroup, RadioGroup10, GroupBox13);  // " Device Type Selection "
    KX_ROW_ID(GroupBox13, Label21, Edit79);                      // the voltage above 500 V
    KX_ROW_ID(GroupBox13, Label97, Edit51);                      // the spacing
    KX_CONTROLS_ID(form::Label, GroupBox13, Label90, Label91, Label92, Label93);  // device type legend
    KX_CONTROLS_ID(form::Label, GroupBox13, Label94, Label95, Label96);
    KX_CONTROL_ID(form::Label, Label158, GroupBox13);  // link to the standard's publisher
    KX_CONTROL_ID(form::Label, Label168, GroupBox13);  // "+3050m" beside the B3 drawing
    KX_CONTROLS_ID(form::Image, GroupBox13, Image37, Image38, Image39, Image40);
    KX_CONTROLS_ID(form::Image, GroupBox13, Image41, Image42);

private:
    bool above500V() const;
};

}  // namespace calc
