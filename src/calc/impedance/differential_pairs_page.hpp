#pragma once

#include "app/page.hpp"
#include "calc/impedance/differential_pairs.hpp"
#include "form/control.hpp"

namespace calc {

// Page 3: single and differential impedance of six coupled pairs, against a target Zdiff with
// a tolerance band.
class DifferentialPairsPage : public app::Page {
public:
    explicit DifferentialPairsPage(app::TForm1& form);
    void Solve() override { SolveDifferentialPairs(); }
    void StructureChanged() override;
    void SolveDifferentialPairs();
    void TrackBar1Change();

    form::GroupBox& GroupBox8;
    form::Label Label38;
    form::Edit Edit21;  // W
    form::Edit Edit62;
    form::Label Label39;
    form::Edit Edit26;  // S
    form::Edit Edit63;
    form::Label Label40;
    form::Edit Edit27;  // H or H1
    form::Edit Edit64;
    form::Label Label58;
    form::Edit Edit32;  // H2
    form::Edit Edit65;
    form::Label Label240;
    form::Edit Edit151;  // target Zdiff
    form::Edit Edit152;
    form::Label Label45;
    form::Label Label46;
    form::TrackBar TrackBar1;
    form::Label Label43;
    form::Edit Edit28;  // Zo
    form::Label Label44;
    form::Edit Edit29;  // Zdiff
    form::Edit Edit30;  // Zdiff + tolerance
    form::Edit Edit31;  // Zdiff - tolerance
    form::Shape Shape1;
    form::Label Label87;
    form::Label Label88;
    form::Label Label89;
    form::Label Label47;
    form::Label Label49;  // W / Hr
    form::Label Label48;
    form::Label Label50;  // S / Hr
    form::Label Label192;
    form::Label Label259;
    form::Image Image1;
    form::Image Image4;
    form::Image Image23;
    form::Image Image21;
    form::Image Image17;
    form::Image Image18;

private:
    DiffPairStructure structure() const;
    // Captions, hints, shown fields, drawing and row positions of one structure.
    void ShowFieldsFor(DiffPairStructure selected);
    void ShowRatioRow(form::Label& row, double ratio);
};

}  // namespace calc
