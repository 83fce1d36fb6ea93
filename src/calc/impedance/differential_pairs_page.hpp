#pragma once

#include "app/page.hpp"
#include "calc/impedance/differential_pairs.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 3: single and differential impedance of six coupled pairs, against a target Zdiff with
// a tolerance band.
class DifferentialPairsPage : public app::Page {
public:
    explicit DifferentialPairsPage(app::TForm1& form);
    void Solve() override { SolveDifferentialPairs(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveDifferentialPairs();
    void TrackBar1Change();

    form::GroupBox& GroupBox8 = groupBox();
    KX_ROW_ID(GroupBox8, Label38, Edit21, Edit62);  // W
    KX_ROW_ID(GroupBox8, Label39, Edit26, Edit63);  // S
    KX_ROW_ID(GroupBox8, Label40, Edit27, Edit64);  // H or H1
    KX_ROW_ID(GroupBox8, Label58, Edit32, Edit65);  // H2
    KX_ROW_ID(GroupBox8, Label240, Edit151, Edit152);  // target Zdiff
    KX_CONTROL_ID(form::Label, Label45, GroupBox8);
    KX_CONTROL_ID(form::Label, Label46, GroupBox8);
    KX_CONTROL_ID(form::TrackBar, TrackBar1, GroupBox8, 0, 9, 3);
    KX_ROW_ID(GroupBox8, Label43, Edit28);  // Zo
    KX_ROW_ID(GroupBox8, Label44, Edit29);  // Zdiff
    KX_CONTROL_ID(form::Edit, Edit30, GroupBox8);  // Zdiff + tolerance
    KX_CONTROL_ID(form::Edit, Edit31, GroupBox8);  // Zdiff - tolerance
    KX_CONTROL_ID(form::Shape, Shape1, GroupBox8);
    KX_CONTROLS_ID(form::Label, GroupBox8, Label87, Label88, Label89, Label47);
    KX_CONTROL_ID(form::Label, Label49, GroupBox8);  // W / Hr
    KX_CONTROL_ID(form::Label, Label48, GroupBox8);
    KX_CONTROL_ID(form::Label, Label50, GroupBox8);  // S / Hr
    KX_CONTROLS_ID(form::Label, GroupBox8, Label192, Label259);
    KX_CONTROLS_ID(form::Image, GroupBox8, Image1, Image4, Image23, Image21);
    KX_CONTROLS_ID(form::Image, GroupBox8, Image17, Image18);

private:
    DiffPairStructure structure() const;
    // Captions, hints, shown fields, drawing and row positions of one structure.
    void ShowFieldsFor(DiffPairStructure selected);
    void ShowRatioRow(form::Label& row, double ratio);
};

}  // namespace calc
