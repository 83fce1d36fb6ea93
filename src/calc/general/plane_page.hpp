#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 10: target impedance of a power delivery network, and the capacitance of a plane pair
// with its reactance at one frequency.
class PlanePage : public app::Page {
public:
    explicit PlanePage(app::TForm1& form);
    void Solve() override { SolvePlane(); }
    void SolvePlane();

    // Unit texts of the plane area and spacing for the current unit system.
    void ShowUnitTexts();
    void CheckBox4Click();

    form::GroupBox& GroupBox23;

    form::GroupBox GroupBox44;  // " Power Delivery Network Impedance "
    form::GroupBox GroupBox24;  // " Supply Voltage "
    form::Label Label223;
    form::Edit Edit105;
    form::Edit Edit111;
    form::GroupBox GroupBox25;  // " Supply Current "
    form::Label Label226;
    form::Edit Edit108;
    form::Edit Edit112;
    form::Label Label228;
    form::Edit Edit110;
    form::UpDown UpDown5;
    form::Edit Edit113;
    form::GroupBox GroupBox26;  // " Supply Noise Margin "
    form::Label Label224;
    form::Edit Edit106;
    form::UpDown UpDown3;
    form::Edit Edit115;
    form::Label Label225;
    form::Edit Edit107;
    form::UpDown UpDown4;
    form::Edit Edit114;
    form::Label Label227;
    form::Edit Edit109;

    form::GroupBox GroupBox45;  // " Plane Capacitance "
    form::Label Label287;
    form::Edit Edit228;
    form::Edit Edit231;
    form::Label Label291;
    form::Edit Edit229;
    form::Edit Edit232;
    form::Label Label294;
    form::Edit Edit234;
    form::Edit Edit233;
    form::CheckBox CheckBox4;
    form::Label Label292;
    form::Edit Edit230;
    form::Label Label295;
    form::Edit Edit235;
};

}  // namespace calc
