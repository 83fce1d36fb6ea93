#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// The layer sets of the structure list on the via page.
enum class ViaLayerSet { TwoLayer = 0, MultiLayer = 1, Microvia = 2 };

struct ViaLimit;

// Page 0: plated cross-section, current for a temperature rise, capacitance, inductance,
// resonance, impedance, step response, resistance, power and thermal resistance of a via.
class ViaPropertiesPage : public app::Page {
public:
    explicit ViaPropertiesPage(app::TForm1& form);
    void Solve() override { SolveViaProperties(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override { RadioGroup3Click(); }
    void Activating() override;
    void ProgramOptionsChanged() override { ShowIpcVersion(); }
    void SolveViaProperties();
    void RadioGroup3Click();
    // Follows the Program Options IPC version: the mode label, and the via height that only the
    // "with modifiers" model uses.
    void ShowIpcVersion();

    ViaLayerSet layerSet() const;

    // The page's rows and result columns, shared with its layout sheet: the layer sets move the
    // via height and plating rows and the inductance between them.
    static constexpr int kFirstInputTop = 50;
    static constexpr int kFirstResultTop = 226;
    static constexpr int kRowPitch = 26;
    static constexpr std::array<int, 2> kResultColumnLeft = {10, 306};
    static constexpr int kResultCaptionWidth = 162;  // caption and gap, up to the field

    form::GroupBox& GroupBox1 = groupBox();
    KX_ROW_ID(GroupBox1, Label5, Edit3, Edit52);  // hole diameter
    KX_ROW_ID(GroupBox1, Label6, Edit4, Edit53);  // pad diameter
    KX_ROW_ID(GroupBox1, Label7, Edit5, Edit54);  // plane opening
    KX_ROW_ID(GroupBox1, Label8, Edit6, Edit55);  // via height
    KX_ROW_ID(GroupBox1, Label11, Edit9, Edit56);  // plating

    KX_ROW_ID(GroupBox1, Label10, Edit8);  // cross-section
    KX_ROW_ID(GroupBox1, Label12, Edit10);  // current
    KX_ROW_ID(GroupBox1, Label13, Edit11);  // capacitance
    KX_ROW_ID(GroupBox1, Label14, Edit12);  // inductance
    KX_ROW_ID(GroupBox1, Label15, Edit13);  // step response
    KX_ROW_ID(GroupBox1, Label16, Edit14);  // resonant frequency
    KX_ROW_ID(GroupBox1, Label42, Edit42);  // impedance
    KX_ROW_ID(GroupBox1, Label83, Edit49);  // DC resistance
    KX_ROW_ID(GroupBox1, Label84, Edit50);  // power

    KX_CONTROL_ID(form::Label, Label187, GroupBox1);  // current-model mode
    KX_CONTROL_ID(form::Image, Image2, GroupBox1);    // 2 Layer
    KX_CONTROL_ID(form::Image, Image7, GroupBox1);    // Multi Layer
    KX_CONTROL_ID(form::Image, Image20, GroupBox1);   // Microvia

private:
    void ShowUnits();
    void PlaceRows(ViaLayerSet set);
    // A limit message, then the field reset to the limit's text.
    void Reset(form::Edit& field, const ViaLimit& limit);
    void Reset(form::Edit& field, std::string_view message, double value);
    // Messages and texts quoted with a point, in the user's spelling.
    std::string Spelled(std::string_view pointText) const;
    void WriteText(form::Edit& field, std::string_view pointText);
    void CheckInputs(ViaLayerSet set);
    void CheckViaCount();
    void KeepPlaneOpeningAroundPad(double hole, double& pad, double& opening);

    // Kept between solves: Microvia shows no capacitance and does not recompute it.
    double capacitance_ = 0;
};

}  // namespace calc
