#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 13: polymer thick film resistors printed inside the board (IPC-2316). A rectangular
// resistor's value and area from its sheet resistance, length and width; or the outer diameter
// of an annular resistor around a via that gives a target value.
class EmbeddedResistorPage : public app::Page {
public:
    // The legend beside the drawing: three swatches, one row each, the resistor's last. The
    // annular type has no overlap area, and the resistor's swatch moves up into its row.
    static constexpr int kLegendTop = 262;
    static constexpr int kLegendPitch = 24;
    static constexpr int kSwatchOffset = 2;  // a swatch sits this far below its caption's top
    // The width's unit box: a length unit, or the wider "Ohms" of the annular type's target.
    static constexpr int kLengthUnitWidth = 37;
    static constexpr int kOhmsUnitWidth = 53;

    explicit EmbeddedResistorPage(app::MainWindow& form);
    void Solve() override { SolveEmbeddedResistor(); }
    app::PageDeclarations Declarations() override;
    void UnitSystemChanged() override { ShowWidthUnit(); }
    void SolveEmbeddedResistor();
    void ResistorTypeClicked();

    form::GroupBox& pageBox = groupBox();
    KX_CONTROL(form::RadioGroup, resistorType, "RadioGroup11", pageBox);
    KX_ROW(pageBox, sheetResistanceCaption, "Label250", sheetResistance, "Edit154");
    KX_UNIT_ROW(pageBox, lengthOrInsideDiameterCaption, "Label251", lengthOrInsideDiameter, "Edit157",
                lengthOrInsideDiameterUnit, "Edit164");
    KX_UNIT_ROW(pageBox, widthOrTargetCaption, "Label252", widthOrTarget, "Edit158", widthOrTargetUnit, "Edit165");
    KX_ROW(pageBox, areaCaption, "Label253", area, "Edit161");
    KX_ROW(pageBox, ringThicknessCaption, "Label254", ringThickness, "Edit162");
    KX_ROW(pageBox, ohmsOrOuterDiameterCaption, "Label255", ohmsOrOuterDiameter, "Edit163");
    KX_CONTROL(form::Image, additivePicture, "Image25", pageBox);
    KX_CONTROL(form::Image, subtractivePicture, "Image26", pageBox);
    KX_CONTROL(form::Image, annularPicture, "Image27", pageBox);
    KX_CONTROL(form::Shape, contactSwatch, "Shape3", pageBox);
    KX_CONTROL(form::Label, contactLegend, "Label247", pageBox);
    KX_CONTROL(form::Shape, overlapSwatch, "Shape4", pageBox);
    KX_CONTROL(form::Label, overlapLegend, "Label248", pageBox);
    KX_CONTROL(form::Shape, resistorSwatch, "Shape5", pageBox);
    KX_CONTROL(form::Label, resistorLegend, "Label249", pageBox);
    KX_CONTROL(form::Label, standardNote, "Label256", pageBox);

private:
    bool annular() const { return resistorType.itemIndex() == 2; }
    // Captions, hints, shown fields, drawing and legend of the selected type.
    void ShowType();
    // The width's unit box for the type and unit system.
    void ShowWidthUnit();
};

}  // namespace calc
