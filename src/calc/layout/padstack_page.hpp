#pragma once

#include <string>

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 4: five small padstack calculators sharing one set of fields — pads and thermal relief
// around a drilled hole, BGA lands, the largest pad beside a passing conductor, the widest
// conductor between BGA lands, and the corner-to-corner diagonal of a rectangular pin.
class PadstackPage : public app::Page {
public:
    // Items of the calculator type selector `RadioGroup14`.
    enum PadType { kThruHole = 0, kBgaLand = 1, kConductorPad = 2, kConductorPadBga = 3, kCornerToCorner = 4 };

    explicit PadstackPage(app::TForm1& form);
    void Solve() override { SolvePadstack(); }
    app::PageDeclarations Declarations() override;
    void SolvePadstack();
    bool SolveButtonEnabled() const override { return RadioGroup14.itemIndex() != kBgaLand; }
    void UnitSystemChanged() override;

    void RadioGroup14Click();
    void RadioGroup7Click();
    void ComboBox2Change();
    void ComboBox4Change();

    // What the page keeps between solves: the thru-hole ring and isolation last read (used while
    // their fields read "N/A") and the texts the non-plated style put aside.
    double annularRing() const { return annularRing_; }
    double isolation() const { return isolation_; }
    const std::string& savedAnnularRing() const { return savedAnnularRing_; }
    const std::string& savedIsolation() const { return savedIsolation_; }

    // The results column's field width, and the land variation's wider one ("0.60 mm - 0.50 mm").
    static constexpr int kResultWidth = 120;
    static constexpr int kWideResultWidth = 170;

    form::GroupBox& GroupBox10 = groupBox();
    KX_CONTROL_ID(form::RadioGroup, RadioGroup14, GroupBox10);  // " Pad Calculator Type "

    // Inputs; the first row's field is the ball list on "BGA Land".
    KX_ROW_ID(GroupBox10, Label61, Edit33, Edit59);
    KX_CONTROL_ID(form::ComboBox, ComboBox4, GroupBox10);
    KX_ROW_ID(GroupBox10, Label62, Edit34, Edit60);
    KX_ROW_ID(GroupBox10, Label63, Edit35, Edit61);
    KX_CONTROL_ID(form::Label, Label73, GroupBox10);  // "Hole Type"
    KX_CONTROL_ID(form::ComboBox, ComboBox2, GroupBox10);
    KX_ROW_ID(GroupBox10, Label76, Edit211, Edit212);
    KX_ROW_ID(GroupBox10, Label174, Edit213, Edit214);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup7, GroupBox10);  // " Pad Style "

    // Results: a heading over each of the first three, with a caption beside it on thru-hole pads.
    KX_CONTROL_ID(form::Label, Label68, GroupBox10);
    KX_ROW_ID(GroupBox10, Label70, Edit36);
    KX_CONTROL_ID(form::Label, Label67, GroupBox10);
    KX_ROW_ID(GroupBox10, Label71, Edit37);
    KX_CONTROL_ID(form::Label, Label66, GroupBox10);
    KX_ROW_ID(GroupBox10, Label69, Edit38);
    KX_ROW_ID(GroupBox10, Label65, Edit39);
    KX_ROW_ID(GroupBox10, Label64, Edit40);

    // Notes.
    KX_CONTROLS_ID(form::Label, GroupBox10, Label175, Label176, Label177);  // annular ring warning
    KX_CONTROLS_ID(form::Label, GroupBox10, Label271, Label272, Label273, Label274);  // square pin
    KX_CONTROL_ID(form::Memo, Memo3, GroupBox10);  // BGA land size

    // One drawing per calculator type.
    KX_CONTROL_ID(form::Image, Image5, GroupBox10);
    KX_CONTROL_ID(form::Image, Image12, GroupBox10);
    KX_CONTROL_ID(form::Image, Image45, GroupBox10);
    KX_CONTROL_ID(form::Image, Image10, GroupBox10);
    KX_CONTROL_ID(form::Image, Image48, GroupBox10);

private:
    int padType() const { return RadioGroup14.itemIndex() < 0 ? kThruHole : RadioGroup14.itemIndex(); }
    bool holeTypePreset() const { return ComboBox2.itemIndex() > 0; }
    // Shows, hides, captions and enables the page's controls for the current calculator type.
    void ArrangeForType();
    void WriteTypeDefaults();
    void RebuildBallList();
    void ShowAnnularRingWarning(bool show);

    // Each returns false when a drill reset has re-run the solve cycle, which solved the page.
    bool ReadThruHoleDrill(double& drill);
    void SolveThruHole();
    void SolveConductorPad();
    void SolveConductorPadBga();
    void SolveCornerToCorner();

    double drill_ = 32;
    double annularRing_ = 12;
    double isolation_ = 12;
    std::string savedAnnularRing_ = "12.0000";
    std::string savedIsolation_ = "12.0000";
};

}  // namespace calc
