#pragma once

#include "app/calculator_page.hpp"
#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 5: mechanical reference. A wire gauge look-up (diameter, resistance, chassis-wiring and
// power-transmission ampacity) beside three fixed charts: number and letter drills, and the
// screw threads of the current unit system.
class MechanicalPage : public app::Page {
public:
    explicit MechanicalPage(app::TForm1& form);
    void Solve() override { SolveMechanical(); }
    app::PageDeclarations Declarations() override;
    void UnitSystemChanged() override;
    void SolveMechanical();

    // The diameter of the last gauge looked up, in inches (Imperial) or millimetres (Metric).
    double wireDiameter() const { return wireDiameter_; }

    form::GroupBox& GroupBox11 = groupBox();

    KX_CONTROL_ID(form::GroupBox, GroupBox12, GroupBox11);  // " Wire Gauge "
    KX_CONTROL_ID(form::Label, Label74, GroupBox12);
    KX_CONTROL_ID(form::ComboBox, ComboBox3, GroupBox12);
    KX_ROW_ID(GroupBox12, Label75, Edit41);
    KX_ROW_ID(GroupBox12, Label200, Edit95);
    KX_ROW_ID(GroupBox12, Label201, Edit102);
    KX_ROW_ID(GroupBox12, Label99, Edit141);

    KX_CONTROL_ID(form::GroupBox, GroupBox14, GroupBox11);  // " Drill Chart "
    KX_CONTROLS_ID(form::Label, GroupBox14, Label202, Label203, Label204);
    KX_CONTROL_ID(form::Memo, Memo1, GroupBox14);

    KX_CONTROL_ID(form::GroupBox, GroupBox19, GroupBox11);  // " Imperial Screw Thread Sizes "
    KX_CONTROLS_ID(form::Label, GroupBox19, Label205, Label206);
    KX_CONTROLS_ID(form::Label, GroupBox19, Label217, Label209, Label207, Label208);  // major diameter
    KX_CONTROLS_ID(form::Label, GroupBox19, Label218, Label213, Label214, Label215);  // pitch diameter
    KX_CONTROLS_ID(form::Label, GroupBox19, Label219, Label216);                      // minor diameter
    KX_CONTROL_ID(form::Memo, Memo2, GroupBox19);

    KX_CONTROL_ID(form::GroupBox, GroupBox46, GroupBox11);  // " Metric Screw Thread Sizes "
    KX_CONTROLS_ID(form::Label, GroupBox46, Label296, Label300, Label298, Label299);
    KX_CONTROL_ID(form::Memo, Memo4, GroupBox46);

private:
    // Kept between solves with the unit system it is in, so that a solve with no gauge chosen
    // (or one that runs half-way through a unit switch) still uses the right figure.
    double wireDiameter_ = 0;
    app::UnitSystem wireDiameterUnits_ = app::UnitSystem::Imperial;
    void BringWireDiameterToUnits();
};

}  // namespace calc
