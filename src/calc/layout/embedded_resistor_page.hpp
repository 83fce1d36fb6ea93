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

    explicit EmbeddedResistorPage(app::TForm1& form);
    void Solve() override { SolveEmbeddedResistor(); }
    app::PageDeclarations Declarations() override;
    void UnitSystemChanged() override { ShowWidthUnit(); }
    void SolveEmbeddedResistor();
    void RadioGroup11Click();

    form::GroupBox& GroupBox34 = groupBox();
    KX_CONTROL_ID(form::RadioGroup, RadioGroup11, GroupBox34);
    KX_ROW_ID(GroupBox34, Label250, Edit154);           // sheet resistance
    KX_ROW_ID(GroupBox34, Label251, Edit157, Edit164);  // length, or inside diameter
    KX_ROW_ID(GroupBox34, Label252, Edit158, Edit165);  // width, or target resistance
    KX_ROW_ID(GroupBox34, Label253, Edit161);           // area
    KX_ROW_ID(GroupBox34, Label254, Edit162);           // thickness of the ring (annular type)
    KX_ROW_ID(GroupBox34, Label255, Edit163);           // resistance, or outer diameter
    KX_CONTROLS_ID(form::Image, GroupBox34, Image25, Image26, Image27);
    KX_CONTROL_ID(form::Shape, Shape3, GroupBox34);
    KX_CONTROL_ID(form::Label, Label247, GroupBox34);  // "Copper contact area"
    KX_CONTROL_ID(form::Shape, Shape4, GroupBox34);
    KX_CONTROL_ID(form::Label, Label248, GroupBox34);  // the type's overlap area
    KX_CONTROL_ID(form::Shape, Shape5, GroupBox34);
    KX_CONTROL_ID(form::Label, Label249, GroupBox34);  // "Resistor"
    KX_CONTROL_ID(form::Label, Label256, GroupBox34);  // the note

private:
    bool annular() const { return RadioGroup11.itemIndex() == 2; }
    // Captions, hints, shown fields, drawing and legend of the selected type.
    void ShowType();
    // The width's unit box for the type and unit system.
    void ShowWidthUnit();
};

}  // namespace calc
