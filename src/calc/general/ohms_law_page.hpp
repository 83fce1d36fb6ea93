#pragma once

#include <array>

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 18: Ohm's law, and below it four small networks on tabs: LED series resistor, resistor
// divider, PI and T attenuator pads. The divider's total resistance and current show in the
// information panel.
class OhmsLawPage : public app::Page {
public:
    explicit OhmsLawPage(app::TForm1& form);
    void Solve() override { SolveOhmsLaw(); }
    app::PageDeclarations Declarations() override;
    void SolveOhmsLaw();

    void RadioGroup13Click();
    void TabControl3Change();
    void RadioGroup16Click();

    form::GroupBox& GroupBox47 = groupBox();

    // E - I - R
    KX_CONTROL_ID(form::GroupBox, GroupBox49, GroupBox47);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup13, GroupBox49);  // "  Solve For  "
    KX_ROW_ID(GroupBox49, Label307, Edit245, Edit248);
    KX_ROW_ID(GroupBox49, Label308, Edit246, Edit247);
    KX_ROW_ID(GroupBox49, Label306, Edit244, Edit249);
    KX_ROW_ID(GroupBox49, Label309, Edit250, Edit251);
    KX_CONTROL_ID(form::Image, Image58, GroupBox49);

    KX_CONTROL_ID(form::TabControl, TabControl3, GroupBox47);

    // LED Bias
    KX_CONTROL_ID(form::Panel, Panel17, TabControl3);
    KX_ROW_ID(Panel17, Label302, Edit236, Edit241);
    KX_ROW_ID(Panel17, Label304, Edit238, Edit242);
    KX_ROW_ID(Panel17, Label305, Edit239, Edit243);
    KX_ROW_ID(Panel17, Label303, Edit237, Edit240);
    KX_ROW_ID(Panel17, Label341, Edit299, Edit300);
    KX_CONTROL_ID(form::Image, Image59, Panel17);

    // R Divider
    KX_CONTROL_ID(form::Panel, Panel15, TabControl3);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup16, Panel15);  // "  R Count    "
    KX_ROW_ID(Panel15, Label310, Edit252, Edit261);
    KX_CONTROLS_ID(form::Label, Panel15, Label311, Label312, Label313, Label314);  // R1 .. R4
    KX_CONTROLS_ID(form::Edit, Panel15, Edit253, Edit254, Edit255, Edit256);
    KX_CONTROLS_ID(form::Edit, Panel15, Edit260, Edit259, Edit258, Edit257);  // their "Ohms"
    KX_CONTROLS_ID(form::Label, Panel15, Label315, Label316, Label317, Label318);  // voltage across R1 .. R4
    KX_CONTROLS_ID(form::Edit, Panel15, Edit262, Edit263, Edit264, Edit265);
    KX_CONTROLS_ID(form::Edit, Panel15, Edit266, Edit267, Edit268, Edit269);  // their "V"
    KX_CONTROLS_ID(form::Edit, Panel15, Edit301, Edit302, Edit303, Edit304);  // power in R1 .. R4
    KX_CONTROLS_ID(form::Edit, Panel15, Edit305, Edit306, Edit307, Edit308);  // their "W"

    // PI Pad
    KX_CONTROL_ID(form::Panel, Panel20, TabControl3);
    KX_ROW_ID(Panel20, Label327, Edit288, Edit289);
    KX_ROW_ID(Panel20, Label328, Edit281, Edit286);
    KX_ROW_ID(Panel20, Label329, Edit282, Edit287);
    KX_ROW_ID(Panel20, Label330, Edit283);
    KX_ROW_ID(Panel20, Label331, Edit284);
    KX_ROW_ID(Panel20, Label332, Edit285);
    KX_CONTROL_ID(form::Image, Image62, Panel20);

    // T Pad
    KX_CONTROL_ID(form::Panel, Panel21, TabControl3);
    KX_ROW_ID(Panel21, Label333, Edit290, Edit291);
    KX_ROW_ID(Panel21, Label334, Edit292, Edit293);
    KX_ROW_ID(Panel21, Label335, Edit294, Edit298);
    KX_ROW_ID(Panel21, Label336, Edit295);
    KX_ROW_ID(Panel21, Label337, Edit296);
    KX_ROW_ID(Panel21, Label338, Edit297);
    KX_CONTROL_ID(form::Image, Image63, Panel21);

    // The tops of the pads' R1 and R2 rows: the two end resistors change rows so that R1 is
    // always the one on the Zin side.
    static constexpr int kPadR1RowTop = 100;
    static constexpr int kPadR2RowTop = 126;

private:
    enum Tab { kLedBias = 0, kDivider = 1, kPiPad = 2, kTPad = 3 };

    // One resistor of the divider: its value, the voltage across it and its power, each with
    // caption or unit; the row is shown and hidden as a whole.
    struct DividerRow {
        form::Label* caption;
        form::Edit* ohms;
        form::Edit* ohmsUnit;
        form::Label* voltsCaption;
        form::Edit* volts;
        form::Edit* voltsUnit;
        form::Edit* watts;
        form::Edit* wattsUnit;
        std::array<form::Control*, 8> controls() const {
            return {caption, ohms, ohmsUnit, voltsCaption, volts, voltsUnit, watts, wattsUnit};
        }
    };

    void ApplyRoles();
    void SolveLedBias();
    void SolveDivider();
    void SolvePiPad();
    void SolveTPad();
    void ShowDividerTotals();
    // Puts the resistor facing the larger impedance in the R1 row when Zin >= Zout, else in R2.
    static void PlacePadRows(form::Edit& largerSide, form::Edit& smallerSide, bool zinIsLarger);
    int dividerCount() const;

    std::array<DividerRow, 4> dividerRows_{{
        {&Label311, &Edit253, &Edit260, &Label315, &Edit262, &Edit266, &Edit301, &Edit305},
        {&Label312, &Edit254, &Edit259, &Label316, &Edit263, &Edit267, &Edit302, &Edit306},
        {&Label313, &Edit255, &Edit258, &Label317, &Edit264, &Edit268, &Edit303, &Edit307},
        {&Label314, &Edit256, &Edit257, &Label318, &Edit265, &Edit269, &Edit304, &Edit308},
    }};
    // The divider's last totals, shown again when its tab comes back.
    bool dividerSolved_ = false;
    double dividerTotalOhms_ = 0;
    double dividerAmps_ = 0;
};

}  // namespace calc
