/*
 * Declares the differential pair page. Its controls are members bound by name to form controls
 * inside the page's group box, and the app reaches the page through Solve, StructureChanged and
 * Declarations. Solve forwards to SolveDifferentialPairs, which runs the private steps in turn:
 * ReadEr, ReadLengths with KeepBroadsideHeight, then ShowImpedances and ShowRatioRow.
 * ToleranceMoved is wired to the slider and restarts the solve cycle.
 */
#pragma once

#include <optional>

#include "app/copper_thickness.hpp"
#include "app/page.hpp"
#include "calc/impedance/differential_pairs.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 3: single and differential impedance of six coupled pairs, against a target Zdiff with
// a tolerance band.
class DifferentialPairsPage : public app::Page {
public:
    explicit DifferentialPairsPage(app::MainWindow& form);
    void Solve() override { SolveDifferentialPairs(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveDifferentialPairs();
    void ToleranceMoved();

    // Declared before every control row that names it, because members are initialised in
    // declaration order.
    form::GroupBox& box = groupBox();
    KX_UNIT_ROW(box, widthCaption, "Label38", width, "Edit21", widthUnit, "Edit62");
    KX_UNIT_ROW(box, spacingCaption, "Label39", spacing, "Edit26", spacingUnit, "Edit63");
    KX_UNIT_ROW(box, heightCaption, "Label40", height, "Edit27", heightUnit, "Edit64");
    // Shown for the off-centre and embedded pairs only.
    KX_UNIT_ROW(box, secondHeightCaption, "Label58", secondHeight, "Edit32", secondHeightUnit, "Edit65");
    KX_UNIT_ROW(box, targetZdiffCaption, "Label240", targetZdiff, "Edit151", targetZdiffUnit, "Edit152");
    KX_CONTROL(form::Label, toleranceCaption, "Label45", box);
    KX_CONTROL(form::Label, tolerance, "Label46", box);
    // Its position indexes the ten tolerance texts and sets the band step, so its range must stay
    // within 0 to 9; the constructor's caption assumes it starts at 3.
    KX_CONTROL(form::TrackBar, toleranceSlider, "TrackBar1", box, 0, 9, 3);
    KX_ROW(box, zoCaption, "Label43", zo, "Edit28");
    KX_ROW(box, zdiffCaption, "Label44", zdiff, "Edit29");
    KX_CONTROL(form::Edit, upperZdiff, "Edit30", box);
    KX_CONTROL(form::Edit, lowerZdiff, "Edit31", box);
    // Set on each solve: lime when the target lies within the band, red otherwise.
    KX_CONTROL(form::Shape, withinToleranceLamp, "Shape1", box);
    KX_CONTROL(form::Label, restrictionsCaption, "Label87", box);
    KX_CONTROL(form::Label, widthRatioLimits, "Label88", box);
    KX_CONTROL(form::Label, spacingRatioLimits, "Label89", box);
    // W and S over the height that governs the pair's coupling.
    KX_CONTROL(form::Label, widthRatioCaption, "Label47", box);
    KX_CONTROL(form::Label, widthRatio, "Label49", box);
    KX_CONTROL(form::Label, spacingRatioCaption, "Label48", box);
    KX_CONTROL(form::Label, spacingRatio, "Label50", box);
    // Both labels are hidden at start and on every structure change, and shown only by a solve of
    // the off-centre pair with H1 equal to H2.
    KX_CONTROL(form::Label, centredAttention, "Label192", box);
    KX_CONTROL(form::Label, centredAdvice, "Label259", box);
    KX_CONTROL(form::Image, edgeExternalPicture, "Image1", box);
    KX_CONTROL(form::Image, edgeInternalSymmetricPicture, "Image4", box);
    KX_CONTROL(form::Image, edgeInternalAsymmetricPicture, "Image23", box);
    KX_CONTROL(form::Image, edgeEmbeddedPicture, "Image21", box);
    KX_CONTROL(form::Image, broadsideShieldedPicture, "Image17", box);
    KX_CONTROL(form::Image, broadsideUnshieldedPicture, "Image18", box);

private:
    // Reads the shared structure list's item and falls back to the external pair when no item is
    // chosen.
    DiffPairStructure structure() const;
    // Captions, hints, shown fields, drawing and row positions of one structure.
    void ShowFieldsFor(DiffPairStructure selected);

    // The steps of the solve.
    double ReadEr();
    std::optional<PairLengths> ReadLengths(DiffPairStructure selected, const app::CopperLayers& copper);
    // Returns false after writing a corrected height into the field and restarting the solve
    // cycle; otherwise returns true.
    bool KeepBroadsideHeight(PairLengths& lengths);
    void ShowImpedances(DiffPairStructure selected, const PairImpedance& pair);
    void ShowRatioRow(form::Label& row, double ratio);
};

}  // namespace calc
