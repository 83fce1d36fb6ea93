#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 9: inductance of a planar spiral drawn in copper (modified Wheeler expression), with its
// inner diameter and fill factor. The structure list serves as the geometry selector.
class PlanarInductorPage : public app::Page {
public:
    explicit PlanarInductorPage(app::TForm1& form);
    void Solve() override { SolvePlanarInductor(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolvePlanarInductor();

    form::GroupBox& GroupBox20 = groupBox();
    KX_ROW_ID(GroupBox20, Label193, Edit88);          // turns
    KX_ROW_ID(GroupBox20, Label194, Edit89, Edit96);  // conductor width
    KX_ROW_ID(GroupBox20, Label196, Edit91, Edit97);  // conductor spacing
    KX_ROW_ID(GroupBox20, Label197, Edit92, Edit98);  // outer diameter
    KX_ROW_ID(GroupBox20, Label199, Edit94, Edit101);  // inner diameter
    KX_ROW_ID(GroupBox20, Label198, Edit93);           // fill factor
    KX_ROW_ID(GroupBox20, Label195, Edit90, Edit99);   // inductance
    KX_CONTROLS_ID(form::Image, GroupBox20, Image13, Image33, Image34, Image35);  // the four geometries
    KX_CONTROL_ID(form::Image, Image36, GroupBox20);  // the expression
    KX_CONTROL_ID(form::Label, Label161, GroupBox20);  // link to the paper

private:
    // A field's number with a comma or a point as the decimal mark, whatever the user's style.
    double ReadCommaOrPoint(const form::Edit& field) const;
    // "Inner diameter too small" and the like, once per user event however often it solves.
    void Report(const char* message);

    unsigned long long reportedAction_ = ~0ULL;  // none yet
};

}  // namespace calc
