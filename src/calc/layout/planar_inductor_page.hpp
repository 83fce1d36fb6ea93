#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 9: inductance of a planar spiral drawn in copper (modified Wheeler expression), with its
// inner diameter and fill factor. The structure list serves as the geometry selector.
class PlanarInductorPage : public app::Page {
public:
    explicit PlanarInductorPage(app::MainWindow& form);
    void Solve() override { SolvePlanarInductor(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolvePlanarInductor();

    form::GroupBox& pageBox = groupBox();
    KX_ROW(pageBox, turnsCaption, "Label193", turns, "Edit88");
    KX_UNIT_ROW(pageBox, widthCaption, "Label194", width, "Edit89", widthUnit, "Edit96");
    KX_UNIT_ROW(pageBox, spacingCaption, "Label196", spacing, "Edit91", spacingUnit, "Edit97");
    KX_UNIT_ROW(pageBox, outerDiameterCaption, "Label197", outerDiameter, "Edit92", outerDiameterUnit, "Edit98");
    KX_UNIT_ROW(pageBox, innerDiameterCaption, "Label199", innerDiameter, "Edit94", innerDiameterUnit, "Edit101");
    KX_ROW(pageBox, fillFactorCaption, "Label198", fillFactor, "Edit93");
    KX_UNIT_ROW(pageBox, inductanceCaption, "Label195", inductance, "Edit90", inductanceUnit, "Edit99");
    KX_CONTROL(form::Image, squarePicture, "Image13", pageBox);
    KX_CONTROL(form::Image, hexagonalPicture, "Image33", pageBox);
    KX_CONTROL(form::Image, octagonalPicture, "Image34", pageBox);
    KX_CONTROL(form::Image, circularPicture, "Image35", pageBox);
    KX_CONTROL(form::Image, expressionPicture, "Image36", pageBox);
    KX_CONTROL(form::Label, paperLink, "Label161", pageBox);

private:
    // A field's number with a comma or a point as the decimal mark, whatever the user's style.
    double ReadCommaOrPoint(const form::Edit& field) const;
    // "Inner diameter too small" and the like, once per user event however often it solves.
    void Report(const char* message);

    unsigned long long reportedAction_ = ~0ULL;  // none yet
};

}  // namespace calc
