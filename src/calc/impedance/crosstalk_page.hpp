#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 15: crosstalk coefficient and coupled voltage of two parallel conductors over one plane
// (microstrip) or between two planes (stripline).
class CrosstalkPage : public app::Page {
public:
    explicit CrosstalkPage(app::TForm1& form);
    void Solve() override { SolveCrosstalk(); }
    void StructureChanged() override;
    void SolveCrosstalk();

    form::GroupBox& GroupBox39;
    form::Label Label146;
    form::Edit Edit146;  // rise time, ns
    form::Edit Edit147;
    form::Label Label147;
    form::Edit Edit148;  // signal voltage
    form::Edit Edit149;
    form::Label Label148;
    form::Edit Edit195;  // coupled length
    form::Edit Edit196;
    form::Label Label149;
    form::Edit Edit197;  // H
    form::Edit Edit198;
    form::Label Label152;
    form::Edit Edit199;  // H1, stripline only
    form::Edit Edit200;
    form::Label Label153;
    form::Edit Edit201;  // H2, stripline only
    form::Edit Edit202;
    form::Label Label154;
    form::Edit Edit203;  // S
    form::Edit Edit204;
    form::Label Label155;
    form::Edit Edit205;  // coefficient, dB
    form::Label Label157;
    form::Edit Edit207;  // coupled voltage
    form::Image Image29;  // microstrip drawing
    form::Image Image30;  // stripline drawing

private:
    double ReadInches(const form::Edit& field) const;
};

}  // namespace calc
