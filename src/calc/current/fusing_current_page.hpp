#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 12: the current that fuses a bare copper conductor within a given time.
class FusingCurrentPage : public app::Page {
public:
    explicit FusingCurrentPage(app::TForm1& form);
    void Solve() override { SolveFusingCurrent(); }
    app::PageDeclarations Declarations() override;
    void SolveFusingCurrent();

    form::GroupBox& GroupBox33 = groupBox();
    KX_ROW_ID(GroupBox33, Label241, Edit140, Edit155);  // width
    KX_ROW_ID(GroupBox33, Label242, Edit153, Edit156);  // time
    KX_ROW_ID(GroupBox33, Label245, Edit159);  // cross-section
    KX_ROW_ID(GroupBox33, Label244, Edit160);  // fusing current
    KX_CONTROLS_ID(form::Label, GroupBox33, Label266, Label267, Label268, Label269);
    KX_CONTROLS_ID(form::Label, GroupBox33, Label270, Label275, Label276, Label277);
    KX_CONTROL_ID(form::Label, Label278, GroupBox33);
    KX_CONTROL_ID(form::Image, Image24, GroupBox33);
};

}  // namespace calc
