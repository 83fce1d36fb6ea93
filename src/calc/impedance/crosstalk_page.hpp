#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 15: crosstalk coefficient and coupled voltage of two parallel conductors over one plane
// (microstrip) or between two planes (stripline).
class CrosstalkPage : public app::Page {
public:
    explicit CrosstalkPage(app::TForm1& form);
    void Solve() override { SolveCrosstalk(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveCrosstalk();

    form::GroupBox& GroupBox39 = groupBox();
    KX_ROW_ID(GroupBox39, Label146, Edit146, Edit147);  // rise time, ns
    KX_ROW_ID(GroupBox39, Label147, Edit148, Edit149);  // signal voltage
    KX_ROW_ID(GroupBox39, Label148, Edit195, Edit196);  // coupled length
    KX_ROW_ID(GroupBox39, Label149, Edit197, Edit198);  // H
    KX_ROW_ID(GroupBox39, Label152, Edit199, Edit200);  // H1, stripline only
    KX_ROW_ID(GroupBox39, Label153, Edit201, Edit202);  // H2, stripline only
    KX_ROW_ID(GroupBox39, Label154, Edit203, Edit204);  // S
    KX_ROW_ID(GroupBox39, Label155, Edit205);  // coefficient, dB
    KX_ROW_ID(GroupBox39, Label157, Edit207);  // coupled voltage
    KX_CONTROL_ID(form::Image, Image29, GroupBox39);  // microstrip drawing
    KX_CONTROL_ID(form::Image, Image30, GroupBox39);  // stripline drawing

private:
    double ReadInches(const form::Edit& field) const;
};

}  // namespace calc
