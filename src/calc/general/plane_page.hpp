#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 10: target impedance of a power delivery network, and the capacitance of a plane pair
// with its reactance at one frequency.
class PlanePage : public app::Page {
public:
    explicit PlanePage(app::TForm1& form);
    void Solve() override { SolvePlane(); }
    app::PageDeclarations Declarations() override;
    void SolvePlane();

    // Unit texts of the plane area and spacing for the current unit system.
    void ShowUnitTexts();
    void CheckBox4Click();

    form::GroupBox& GroupBox23 = groupBox();

    KX_CONTROL_ID(form::GroupBox, GroupBox44, GroupBox23);  // " Power Delivery Network Impedance "
    KX_CONTROL_ID(form::GroupBox, GroupBox24, GroupBox44);  // " Supply Voltage "
    KX_ROW_ID(GroupBox24, Label223, Edit105, Edit111);
    KX_CONTROL_ID(form::GroupBox, GroupBox25, GroupBox44);  // " Supply Current "
    KX_ROW_ID(GroupBox25, Label226, Edit108, Edit112);
    KX_CONTROL_ID(form::Label, Label228, GroupBox25);
    KX_CONTROL_ID(form::Edit, Edit110, GroupBox25);
    KX_CONTROL_ID(form::UpDown, UpDown5, GroupBox25, &Edit110, 1, 100, 50);
    KX_CONTROL_ID(form::Edit, Edit113, GroupBox25);
    KX_CONTROL_ID(form::GroupBox, GroupBox26, GroupBox44);  // " Supply Noise Margin "
    KX_CONTROL_ID(form::Label, Label224, GroupBox26);
    KX_CONTROL_ID(form::Edit, Edit106, GroupBox26);
    KX_CONTROL_ID(form::UpDown, UpDown3, GroupBox26, &Edit106, 0, 100, 5);
    KX_CONTROL_ID(form::Edit, Edit115, GroupBox26);
    KX_CONTROL_ID(form::Label, Label225, GroupBox26);
    KX_CONTROL_ID(form::Edit, Edit107, GroupBox26);
    KX_CONTROL_ID(form::UpDown, UpDown4, GroupBox26, &Edit107, 0, 100, 80);
    KX_CONTROL_ID(form::Edit, Edit114, GroupBox26);
    KX_ROW_ID(GroupBox44, Label227, Edit109);

    KX_CONTROL_ID(form::GroupBox, GroupBox45, GroupBox23);  // " Plane Capacitance "
    KX_ROW_ID(GroupBox45, Label287, Edit228, Edit231);
    KX_ROW_ID(GroupBox45, Label291, Edit229, Edit232);
    KX_ROW_ID(GroupBox45, Label294, Edit234, Edit233);
    KX_CONTROL_ID(form::CheckBox, CheckBox4, GroupBox45);
    KX_ROW_ID(GroupBox45, Label292, Edit230);
    KX_ROW_ID(GroupBox45, Label295, Edit235);
};

}  // namespace calc
