#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 1: the current a conductor carries for the board's temperature rise, or the width that
// carries a given current; then its DC resistance, power, voltage drop and skin depth.
class ConductorPropertiesPage : public app::Page {
public:
    explicit ConductorPropertiesPage(app::TForm1& form);

    void Solve() override { SolveConductorProperties(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void ProgramOptionsChanged() override;
    void Activating() override;
    void UnitSystemChanged() override { UpdateSolveForLabels(); }
    bool PlaneThicknessListEnabled() const override { return planePresent(); }

    void SolveConductorProperties();
    void RadioGroup8Click();   // " Solve For "
    void RadioGroup15Click();  // "  Parallel Conductors? "
    void RadioGroup2Click();   // " Plane Present? "
    void CheckBox1Click();     // "DC"
    void SpeedButton4Click();

    // The captions and width unit for the "Solve For" choice and the unit system, without
    // the solve cycle (the unit switch runs it too).
    void UpdateSolveForLabels();

    bool solvingForWidth() const;
    bool externalLayer() const;
    bool parallelConductors() const { return RadioGroup15.itemIndex() == 1; }
    bool planePresent() const { return RadioGroup2.itemIndex() == 1; }

    form::GroupBox& GroupBox5 = groupBox();
    // inputs
    KX_ROW_ID(GroupBox5, Label17, Edit15, Edit57);  // width W, or current I when solving for width
    KX_ROW_ID(GroupBox5, Label22, Edit18, Edit58);  // length
    KX_ROW_ID(GroupBox5, Label235, Edit126, Edit127);  // PCB thickness
    KX_ROW_ID(GroupBox5, Label236, Edit128);  // parallel conductor count
    KX_ROW_ID(GroupBox5, Label37, Edit132, Edit133);  // distance to plane
    KX_ROW_ID(GroupBox5, Label238, Edit130, Edit131);  // frequency
    KX_CONTROL_ID(form::CheckBox, CheckBox1, GroupBox5);  // "DC"
    // selections
    KX_CONTROL_ID(form::RadioGroup, RadioGroup8, GroupBox5);
    KX_CONTROL_ID(form::Button, SpeedButton4, GroupBox5);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup15, GroupBox5);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup2, GroupBox5);
    // results
    KX_ROW_ID(GroupBox5, Label18, Edit16);  // cross-section
    KX_ROW_ID(GroupBox5, Label19, Edit17);  // current, or width when solving for width
    KX_ROW_ID(GroupBox5, Label25, Edit20);  // resistance
    KX_ROW_ID(GroupBox5, Label59, Edit48);  // power
    KX_ROW_ID(GroupBox5, Label98, Edit135);  // power in dBm
    KX_ROW_ID(GroupBox5, Label20, Edit78);  // voltage drop
    KX_ROW_ID(GroupBox5, Label237, Edit129);  // skin depth
    KX_ROW_ID(GroupBox5, Label239, Edit134);  // skin depth percentage
    // mode texts
    KX_CONTROLS_ID(form::Label, GroupBox5, Label243, Label125, Label126);
    KX_CONTROL_ID(form::Button, SpeedButton3, GroupBox5);  // opens Program Options (wired by the program)
    KX_CONTROL_ID(form::Label, Label339, GroupBox5);
    KX_CONTROL_ID(form::Label, Label340, GroupBox5);
    // illustrations by layer, parallel conductors and plane
    KX_CONTROLS_ID(form::Image, GroupBox5, Image51, Image52, Image54, Image53);
    KX_CONTROLS_ID(form::Image, GroupBox5, Image49, Image15, Image50);
    // The external/parallel/plane picture (the About box's and Program Options' Image3 belong to
    // their own windows).
    KX_CONTROL_ID(form::Image, Image3, GroupBox5);

private:
    // The parts of the click handlers that set the page up, without the solve cycle.
    void ShowParallelChoice();
    void ShowPlaneChoice();
    void UpdatePlaneThicknessEnabled();
    void UpdateIllustration();
};

}  // namespace calc
