#pragma once

#include <array>

#include "app/page.hpp"
#include "calc/general/attenuators.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 18: Ohm's law, and below it four small networks on tabs: LED series resistor, resistor
// divider, PI and T attenuator pads. The divider's total resistance and current show in the
// information panel.
class OhmsLawPage : public app::Page {
public:
    explicit OhmsLawPage(app::MainWindow& form);
    void Solve() override { SolveOhmsLaw(); }
    app::PageDeclarations Declarations() override;
    void SolveOhmsLaw();

    void SolveForClicked();
    void NetworkTabChanged();
    void ResistorCountClicked();

    form::GroupBox& pageBox = groupBox();

    // E - I - R
    KX_CONTROL(form::GroupBox, ohmsLawBox, "GroupBox49", pageBox);
    KX_CONTROL(form::RadioGroup, solveFor, "RadioGroup13", ohmsLawBox);
    KX_UNIT_ROW(ohmsLawBox, firstQuantityCaption, "Label307", firstQuantity, "Edit245", firstQuantityUnit, "Edit248");
    KX_UNIT_ROW(ohmsLawBox, secondQuantityCaption, "Label308", secondQuantity, "Edit246", secondQuantityUnit,
                "Edit247");
    KX_UNIT_ROW(ohmsLawBox, solvedQuantityCaption, "Label306", solvedQuantity, "Edit244", solvedQuantityUnit,
                "Edit249");
    KX_UNIT_ROW(ohmsLawBox, wattageCaption, "Label309", wattage, "Edit250", wattageUnit, "Edit251");
    KX_CONTROL(form::Image, ohmsLawPicture, "Image58", ohmsLawBox);

    KX_CONTROL(form::TabControl, networkTabs, "TabControl3", pageBox);

    // LED Bias
    KX_CONTROL(form::Panel, ledBiasPanel, "Panel17", networkTabs);
    KX_UNIT_ROW(ledBiasPanel, ledSupplyCaption, "Label302", ledSupply, "Edit236", ledSupplyUnit, "Edit241");
    KX_UNIT_ROW(ledBiasPanel, ledDropCaption, "Label304", ledDrop, "Edit238", ledDropUnit, "Edit242");
    KX_UNIT_ROW(ledBiasPanel, ledCurrentCaption, "Label305", ledCurrent, "Edit239", ledCurrentUnit, "Edit243");
    KX_UNIT_ROW(ledBiasPanel, ledResistorCaption, "Label303", ledResistor, "Edit237", ledResistorUnit, "Edit240");
    KX_UNIT_ROW(ledBiasPanel, ledResistorWattsCaption, "Label341", ledResistorWatts, "Edit299", ledResistorWattsUnit,
                "Edit300");
    KX_CONTROL(form::Image, ledBiasPicture, "Image59", ledBiasPanel);

    // R Divider
    KX_CONTROL(form::Panel, dividerPanel, "Panel15", networkTabs);
    KX_CONTROL(form::RadioGroup, resistorCount, "RadioGroup16", dividerPanel);
    KX_UNIT_ROW(dividerPanel, dividerVoltageCaption, "Label310", dividerVoltage, "Edit252", dividerVoltageUnit,
                "Edit261");
    KX_CONTROL(form::Label, dividerR1Caption, "Label311", dividerPanel);
    KX_CONTROL(form::Label, dividerR2Caption, "Label312", dividerPanel);
    KX_CONTROL(form::Label, dividerR3Caption, "Label313", dividerPanel);
    KX_CONTROL(form::Label, dividerR4Caption, "Label314", dividerPanel);
    KX_CONTROL(form::Edit, dividerR1, "Edit253", dividerPanel);
    KX_CONTROL(form::Edit, dividerR2, "Edit254", dividerPanel);
    KX_CONTROL(form::Edit, dividerR3, "Edit255", dividerPanel);
    KX_CONTROL(form::Edit, dividerR4, "Edit256", dividerPanel);
    KX_CONTROL(form::Edit, dividerR1Unit, "Edit260", dividerPanel);
    KX_CONTROL(form::Edit, dividerR2Unit, "Edit259", dividerPanel);
    KX_CONTROL(form::Edit, dividerR3Unit, "Edit258", dividerPanel);
    KX_CONTROL(form::Edit, dividerR4Unit, "Edit257", dividerPanel);
    KX_CONTROL(form::Label, dividerV1Caption, "Label315", dividerPanel);
    KX_CONTROL(form::Label, dividerV2Caption, "Label316", dividerPanel);
    KX_CONTROL(form::Label, dividerV3Caption, "Label317", dividerPanel);
    KX_CONTROL(form::Label, dividerV4Caption, "Label318", dividerPanel);
    KX_CONTROL(form::Edit, dividerV1, "Edit262", dividerPanel);
    KX_CONTROL(form::Edit, dividerV2, "Edit263", dividerPanel);
    KX_CONTROL(form::Edit, dividerV3, "Edit264", dividerPanel);
    KX_CONTROL(form::Edit, dividerV4, "Edit265", dividerPanel);
    KX_CONTROL(form::Edit, dividerV1Unit, "Edit266", dividerPanel);
    KX_CONTROL(form::Edit, dividerV2Unit, "Edit267", dividerPanel);
    KX_CONTROL(form::Edit, dividerV3Unit, "Edit268", dividerPanel);
    KX_CONTROL(form::Edit, dividerV4Unit, "Edit269", dividerPanel);
    KX_CONTROL(form::Edit, dividerP1, "Edit301", dividerPanel);
    KX_CONTROL(form::Edit, dividerP2, "Edit302", dividerPanel);
    KX_CONTROL(form::Edit, dividerP3, "Edit303", dividerPanel);
    KX_CONTROL(form::Edit, dividerP4, "Edit304", dividerPanel);
    KX_CONTROL(form::Edit, dividerP1Unit, "Edit305", dividerPanel);
    KX_CONTROL(form::Edit, dividerP2Unit, "Edit306", dividerPanel);
    KX_CONTROL(form::Edit, dividerP3Unit, "Edit307", dividerPanel);
    KX_CONTROL(form::Edit, dividerP4Unit, "Edit308", dividerPanel);

    // PI Pad
    KX_CONTROL(form::Panel, piPadPanel, "Panel20", networkTabs);
    KX_UNIT_ROW(piPadPanel, piPadAttenuationCaption, "Label327", piPadAttenuation, "Edit288", piPadAttenuationUnit,
                "Edit289");
    KX_UNIT_ROW(piPadPanel, piPadZinCaption, "Label328", piPadZin, "Edit281", piPadZinUnit, "Edit286");
    KX_UNIT_ROW(piPadPanel, piPadZoutCaption, "Label329", piPadZout, "Edit282", piPadZoutUnit, "Edit287");
    KX_ROW(piPadPanel, piPadR1Caption, "Label330", piPadLargerSide, "Edit283");
    KX_ROW(piPadPanel, piPadR2Caption, "Label331", piPadSmallerSide, "Edit284");
    KX_ROW(piPadPanel, piPadR3Caption, "Label332", piPadMiddle, "Edit285");
    KX_CONTROL(form::Image, piPadPicture, "Image62", piPadPanel);

    // T Pad
    KX_CONTROL(form::Panel, tPadPanel, "Panel21", networkTabs);
    KX_UNIT_ROW(tPadPanel, tPadAttenuationCaption, "Label333", tPadAttenuation, "Edit290", tPadAttenuationUnit,
                "Edit291");
    KX_UNIT_ROW(tPadPanel, tPadZinCaption, "Label334", tPadZin, "Edit292", tPadZinUnit, "Edit293");
    KX_UNIT_ROW(tPadPanel, tPadZoutCaption, "Label335", tPadZout, "Edit294", tPadZoutUnit, "Edit298");
    KX_ROW(tPadPanel, tPadR1Caption, "Label336", tPadLargerSide, "Edit295");
    KX_ROW(tPadPanel, tPadR2Caption, "Label337", tPadSmallerSide, "Edit296");
    KX_ROW(tPadPanel, tPadR3Caption, "Label338", tPadMiddle, "Edit297");
    KX_CONTROL(form::Image, tPadPicture, "Image63", tPadPanel);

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

    // One attenuator pad's tab: attenuation, Zin and Zout, and the three resistors its formula
    // gives, under the captions R1, R2 and R3.
    struct AttenuatorPad {
        std::array<form::Label*, 3> inputCaptions;
        std::array<form::Edit*, 3> inputs;  // attenuation, Zin, Zout
        std::array<form::Edit*, 3> inputUnits;
        std::array<form::Label*, 3> resistorCaptions;
        form::Edit* largerSide;
        form::Edit* smallerSide;
        form::Edit* middle;
        form::Image* picture;
        PadResistors (*resistors)(double attenuationDb, double zin, double zout);
    };

    void SetUpOhmsLaw();
    void SetUpLedBias();
    void SetUpDivider();
    static void SetUpPad(const AttenuatorPad& pad, const char* picture);
    void ApplyRoles();
    void SolveLedBias();
    void SolveDivider();
    void SolvePad(const AttenuatorPad& pad);
    void ShowDividerTotals();
    // Puts the resistor facing the larger impedance in the R1 row when Zin >= Zout, else in R2.
    static void PlacePadRows(form::Edit& largerSide, form::Edit& smallerSide, bool zinIsLarger);
    int dividerCount() const;

    std::array<DividerRow, 4> dividerRows_{{
        {&dividerR1Caption, &dividerR1, &dividerR1Unit, &dividerV1Caption, &dividerV1, &dividerV1Unit, &dividerP1,
         &dividerP1Unit},
        {&dividerR2Caption, &dividerR2, &dividerR2Unit, &dividerV2Caption, &dividerV2, &dividerV2Unit, &dividerP2,
         &dividerP2Unit},
        {&dividerR3Caption, &dividerR3, &dividerR3Unit, &dividerV3Caption, &dividerV3, &dividerV3Unit, &dividerP3,
         &dividerP3Unit},
        {&dividerR4Caption, &dividerR4, &dividerR4Unit, &dividerV4Caption, &dividerV4, &dividerV4Unit, &dividerP4,
         &dividerP4Unit},
    }};
    const AttenuatorPad piPad_{{&piPadAttenuationCaption, &piPadZinCaption, &piPadZoutCaption},
                               {&piPadAttenuation, &piPadZin, &piPadZout},
                               {&piPadAttenuationUnit, &piPadZinUnit, &piPadZoutUnit},
                               {&piPadR1Caption, &piPadR2Caption, &piPadR3Caption},
                               &piPadLargerSide,
                               &piPadSmallerSide,
                               &piPadMiddle,
                               &piPadPicture,
                               PiPad};
    const AttenuatorPad tPad_{{&tPadAttenuationCaption, &tPadZinCaption, &tPadZoutCaption},
                              {&tPadAttenuation, &tPadZin, &tPadZout},
                              {&tPadAttenuationUnit, &tPadZinUnit, &tPadZoutUnit},
                              {&tPadR1Caption, &tPadR2Caption, &tPadR3Caption},
                              &tPadLargerSide,
                              &tPadSmallerSide,
                              &tPadMiddle,
                              &tPadPicture,
                              TPad};
    // The divider's last totals, shown again when its tab comes back.
    bool dividerSolved_ = false;
    double dividerTotalOhms_ = 0;
    double dividerAmps_ = 0;
};

}  // namespace calc
