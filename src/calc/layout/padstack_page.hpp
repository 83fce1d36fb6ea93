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
    // Items of the calculator type selector `calculatorType`.
    enum PadType { kThruHole = 0, kBgaLand = 1, kConductorPad = 2, kConductorPadBga = 3, kCornerToCorner = 4 };

    explicit PadstackPage(app::MainWindow& form);
    void Solve() override { SolvePadstack(); }
    app::PageDeclarations Declarations() override;
    void SolvePadstack();
    bool SolveButtonEnabled() const override { return calculatorType.itemIndex() != kBgaLand; }
    bool UnitSwitchEnabled() const override { return padType() != kBgaLand; }
    void UnitSystemChanged() override;

    void CalculatorTypeClicked();
    void PadStyleClicked();
    void HoleTypeChanged();
    void BallDiameterChanged();

    // What the page keeps between solves: the thru-hole ring and isolation last read (used while
    // their fields read "N/A") and the texts the non-plated style put aside.
    double annularRing() const { return annularRing_; }
    double isolation() const { return isolation_; }
    const std::string& savedAnnularRing() const { return savedAnnularRing_; }
    const std::string& savedIsolation() const { return savedIsolation_; }

    // The results column's field width, and the land variation's wider one ("0.60 mm - 0.50 mm").
    static constexpr int kResultWidth = 120;
    static constexpr int kWideResultWidth = 170;

    form::GroupBox& pageBox = groupBox();
    KX_CONTROL(form::RadioGroup, calculatorType, "RadioGroup14", pageBox);

    // Inputs; the first row's field is the ball list on "BGA Land".
    KX_UNIT_ROW(pageBox, firstInputCaption, "Label61", firstInput, "Edit33", firstInputUnit, "Edit59");
    KX_CONTROL(form::ComboBox, ballDiameterList, "ComboBox4", pageBox);
    KX_UNIT_ROW(pageBox, secondInputCaption, "Label62", secondInput, "Edit34", secondInputUnit, "Edit60");
    KX_UNIT_ROW(pageBox, thirdInputCaption, "Label63", thirdInput, "Edit35", thirdInputUnit, "Edit61");
    KX_CONTROL(form::Label, holeTypeCaption, "Label73", pageBox);
    KX_CONTROL(form::ComboBox, holeTypeList, "ComboBox2", pageBox);
    KX_UNIT_ROW(pageBox, padDrillCaption, "Label76", padDrill, "Edit211", padDrillUnit, "Edit212");
    KX_UNIT_ROW(pageBox, minimumRingCaption, "Label174", minimumRing, "Edit213", minimumRingUnit, "Edit214");
    KX_CONTROL(form::RadioGroup, padStyle, "RadioGroup7", pageBox);

    // Results: a heading over each of the first three, with a caption beside it on thru-hole pads.
    KX_CONTROL(form::Label, firstResultHeading, "Label68", pageBox);
    KX_ROW(pageBox, firstResultCaption, "Label70", firstResult, "Edit36");
    KX_CONTROL(form::Label, secondResultHeading, "Label67", pageBox);
    KX_ROW(pageBox, secondResultCaption, "Label71", secondResult, "Edit37");
    KX_CONTROL(form::Label, thirdResultHeading, "Label66", pageBox);
    KX_ROW(pageBox, thirdResultCaption, "Label69", thirdResult, "Edit38");
    KX_ROW(pageBox, reliefInnerDiameterCaption, "Label65", reliefInnerDiameter, "Edit39");
    KX_ROW(pageBox, spokeWidthCaption, "Label64", spokeWidth, "Edit40");

    // Notes.
    KX_CONTROL(form::Label, ringWarningTitle, "Label175", pageBox);
    KX_CONTROL(form::Label, ringWarningLine1, "Label176", pageBox);
    KX_CONTROL(form::Label, ringWarningLine2, "Label177", pageBox);
    KX_CONTROL(form::Label, squarePinNoteTitle, "Label271", pageBox);
    KX_CONTROL(form::Label, squarePinNoteLine1, "Label272", pageBox);
    KX_CONTROL(form::Label, squarePinNoteLine2, "Label273", pageBox);
    KX_CONTROL(form::Label, squarePinFormula, "Label274", pageBox);
    KX_CONTROL(form::Memo, bgaLandNote, "Memo3", pageBox);

    // One drawing per calculator type.
    KX_CONTROL(form::Image, thruHolePicture, "Image5", pageBox);
    KX_CONTROL(form::Image, bgaLandPicture, "Image12", pageBox);
    KX_CONTROL(form::Image, conductorPadPicture, "Image45", pageBox);
    KX_CONTROL(form::Image, conductorPadBgaPicture, "Image10", pageBox);
    KX_CONTROL(form::Image, cornerToCornerPicture, "Image48", pageBox);

private:
    int padType() const { return calculatorType.itemIndex() < 0 ? kThruHole : calculatorType.itemIndex(); }
    bool holeTypePreset() const { return holeTypeList.itemIndex() > 0; }
    void SetUpTypeSelector();
    void SetUpInputs();
    void SetUpResults();
    void SetUpNotesAndPictures();
    // Shows, hides, captions and enables the page's controls for the current calculator type.
    void ArrangeForType();
    void ShowTypeCaptions(int type);
    void ShowTypeFields(int type);
    void ShowTypeNotesAndPicture(int type);
    void ShowTypeHints(int type);
    void EnableTypeInputs(int type);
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
