#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 15: crosstalk coefficient and coupled voltage of two parallel conductors over one plane
// (microstrip) or between two planes (stripline).
class CrosstalkPage : public app::Page {
public:
    explicit CrosstalkPage(app::MainWindow& form);
    void Solve() override { SolveCrosstalk(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveCrosstalk();

    form::GroupBox& box = groupBox();
    KX_UNIT_ROW(box, riseTimeCaption, "Label146", riseTime, "Edit146", riseTimeUnit, "Edit147");
    KX_UNIT_ROW(box, voltageCaption, "Label147", voltage, "Edit148", voltageUnit, "Edit149");
    KX_UNIT_ROW(box, coupledLengthCaption, "Label148", coupledLength, "Edit195", coupledLengthUnit, "Edit196");
    KX_UNIT_ROW(box, heightCaption, "Label149", height, "Edit197", heightUnit, "Edit198");
    // The stripline's conductors each from their own plane: shown for the stripline only.
    KX_UNIT_ROW(box, firstHeightCaption, "Label152", firstHeight, "Edit199", firstHeightUnit, "Edit200");
    KX_UNIT_ROW(box, secondHeightCaption, "Label153", secondHeight, "Edit201", secondHeightUnit, "Edit202");
    KX_UNIT_ROW(box, spacingCaption, "Label154", spacing, "Edit203", spacingUnit, "Edit204");
    KX_ROW(box, coefficientCaption, "Label155", coefficient, "Edit205");
    KX_ROW(box, coupledVoltageCaption, "Label157", coupledVoltage, "Edit207");
    KX_CONTROL(form::Image, microstripPicture, "Image29", box);
    KX_CONTROL(form::Image, striplinePicture, "Image30", box);

private:
    void ShowStriplineHeights(bool shown);
    double ReadInches(const form::Edit& field) const;
};

}  // namespace calc
