#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 10: target impedance of a power delivery network, and the capacitance of a plane pair
// with its reactance at one frequency.
class PlanePage : public app::Page {
public:
    explicit PlanePage(app::MainWindow& form);
    void Solve() override { SolvePlane(); }
    app::PageDeclarations Declarations() override;
    void SolvePlane();

    // Unit texts of the plane area and spacing for the current unit system.
    void ShowUnitTexts();
    void DcOnlyClicked();

    form::GroupBox& pageBox = groupBox();

    KX_CONTROL(form::GroupBox, pdnBox, "GroupBox44", pageBox);
    KX_CONTROL(form::GroupBox, supplyVoltageBox, "GroupBox24", pdnBox);
    KX_UNIT_ROW(supplyVoltageBox, supplyVoltageCaption, "Label223", supplyVoltage, "Edit105", supplyVoltageUnit,
                "Edit111");
    KX_CONTROL(form::GroupBox, supplyCurrentBox, "GroupBox25", pdnBox);
    KX_UNIT_ROW(supplyCurrentBox, maximumCurrentCaption, "Label226", maximumCurrent, "Edit108", maximumCurrentUnit,
                "Edit112");
    KX_CONTROL(form::Label, transientPercentCaption, "Label228", supplyCurrentBox);
    KX_CONTROL(form::Edit, transientPercent, "Edit110", supplyCurrentBox);
    KX_CONTROL(form::UpDown, transientPercentSpin, "UpDown5", supplyCurrentBox, &transientPercent, 1, 100, 50);
    KX_CONTROL(form::Edit, transientPercentUnit, "Edit113", supplyCurrentBox);
    KX_CONTROL(form::GroupBox, noiseMarginBox, "GroupBox26", pdnBox);
    KX_CONTROL(form::Label, noiseMarginCaption, "Label224", noiseMarginBox);
    KX_CONTROL(form::Edit, noiseMargin, "Edit106", noiseMarginBox);
    KX_CONTROL(form::UpDown, noiseMarginSpin, "UpDown3", noiseMarginBox, &noiseMargin, 0, 100, 5);
    KX_CONTROL(form::Edit, noiseMarginUnit, "Edit115", noiseMarginBox);
    KX_CONTROL(form::Label, acAllocationCaption, "Label225", noiseMarginBox);
    KX_CONTROL(form::Edit, acAllocation, "Edit107", noiseMarginBox);
    KX_CONTROL(form::UpDown, acAllocationSpin, "UpDown4", noiseMarginBox, &acAllocation, 0, 100, 80);
    KX_CONTROL(form::Edit, acAllocationUnit, "Edit114", noiseMarginBox);
    KX_ROW(pdnBox, targetImpedanceCaption, "Label227", targetImpedance, "Edit109");

    KX_CONTROL(form::GroupBox, planeCapacitanceBox, "GroupBox45", pageBox);
    KX_UNIT_ROW(planeCapacitanceBox, planeAreaCaption, "Label287", planeArea, "Edit228", planeAreaUnit, "Edit231");
    KX_UNIT_ROW(planeCapacitanceBox, planeSpacingCaption, "Label291", planeSpacing, "Edit229", planeSpacingUnit,
                "Edit232");
    KX_UNIT_ROW(planeCapacitanceBox, frequencyCaption, "Label294", frequency, "Edit234", frequencyUnit, "Edit233");
    KX_CONTROL(form::CheckBox, dcOnly, "CheckBox4", planeCapacitanceBox);
    KX_ROW(planeCapacitanceBox, capacitanceCaption, "Label292", capacitance, "Edit230");
    KX_ROW(planeCapacitanceBox, reactanceCaption, "Label295", reactance, "Edit235");
};

}  // namespace calc
