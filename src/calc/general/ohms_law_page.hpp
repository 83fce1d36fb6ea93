#pragma once

#include <array>

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 18: Ohm's law, and below it four small networks on tabs: LED series resistor, resistor
// divider, PI and T attenuator pads. The divider's total resistance and current show in the
// information panel.
class OhmsLawPage : public app::Page {
public:
    explicit OhmsLawPage(app::TForm1& form);
    void Solve() override { SolveOhmsLaw(); }
    void SolveOhmsLaw();

    void RadioGroup13Click();
    void TabControl3Change();
    void RadioGroup16Click();

    form::GroupBox& GroupBox47;

    // E - I - R
    form::GroupBox GroupBox49;
    form::RadioGroup RadioGroup13;  // "  Solve For  "
    form::Label Label307;
    form::Edit Edit245;
    form::Edit Edit248;
    form::Label Label308;
    form::Edit Edit246;
    form::Edit Edit247;
    form::Label Label306;
    form::Edit Edit244;
    form::Edit Edit249;
    form::Label Label309;
    form::Edit Edit250;
    form::Edit Edit251;
    form::Image Image58;

    form::TabControl TabControl3;

    // LED Bias
    form::Panel Panel17;
    form::Label Label302;
    form::Edit Edit236;
    form::Edit Edit241;
    form::Label Label304;
    form::Edit Edit238;
    form::Edit Edit242;
    form::Label Label305;
    form::Edit Edit239;
    form::Edit Edit243;
    form::Label Label303;
    form::Edit Edit237;
    form::Edit Edit240;
    form::Label Label341;
    form::Edit Edit299;
    form::Edit Edit300;
    form::Image Image59;

    // R Divider
    form::Panel Panel15;
    form::RadioGroup RadioGroup16;  // "  R Count    "
    form::Label Label310;
    form::Edit Edit252;
    form::Edit Edit261;
    form::Label Label311, Label312, Label313, Label314;  // R1 .. R4
    form::Edit Edit253, Edit254, Edit255, Edit256;
    form::Edit Edit260, Edit259, Edit258, Edit257;       // their "Ohms"
    form::Label Label315, Label316, Label317, Label318;  // voltage across R1 .. R4
    form::Edit Edit262, Edit263, Edit264, Edit265;
    form::Edit Edit266, Edit267, Edit268, Edit269;       // their "V"
    form::Edit Edit301, Edit302, Edit303, Edit304;       // power in R1 .. R4
    form::Edit Edit305, Edit306, Edit307, Edit308;       // their "W"

    // PI Pad
    form::Panel Panel20;
    form::Label Label327;
    form::Edit Edit288;
    form::Edit Edit289;
    form::Label Label328;
    form::Edit Edit281;
    form::Edit Edit286;
    form::Label Label329;
    form::Edit Edit282;
    form::Edit Edit287;
    form::Label Label330;
    form::Edit Edit283;
    form::Label Label331;
    form::Edit Edit284;
    form::Label Label332;
    form::Edit Edit285;
    form::Image Image62;

    // T Pad
    form::Panel Panel21;
    form::Label Label333;
    form::Edit Edit290;
    form::Edit Edit291;
    form::Label Label334;
    form::Edit Edit292;
    form::Edit Edit293;
    form::Label Label335;
    form::Edit Edit294;
    form::Edit Edit298;
    form::Label Label336;
    form::Edit Edit295;
    form::Label Label337;
    form::Edit Edit296;
    form::Label Label338;
    form::Edit Edit297;
    form::Image Image63;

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

    std::array<DividerRow, 4> dividerRows_;
    // The divider's last totals, shown again when its tab comes back.
    bool dividerSolved_ = false;
    double dividerTotalOhms_ = 0;
    double dividerAmps_ = 0;
};

}  // namespace calc
