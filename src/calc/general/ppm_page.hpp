#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 14: a frequency tolerance in parts per million to hertz and back.
class PpmPage : public app::Page {
public:
    explicit PpmPage(app::TForm1& form);
    void Solve() override { SolvePpm(); }
    app::PageDeclarations Declarations() override;
    void SolvePpm();

    form::GroupBox& GroupBox36 = groupBox();
    KX_CONTROL_ID(form::Image, Image28, GroupBox36);

    KX_CONTROL_ID(form::GroupBox, GroupBox37, GroupBox36);  // " PPM to Hertz "
    KX_ROW_ID(GroupBox37, Label127, Edit170, Edit185);
    KX_ROW_ID(GroupBox37, Label128, Edit171, Edit186);
    KX_ROW_ID(GroupBox37, Label141, Edit172, Edit189);
    KX_ROW_ID(GroupBox37, Label140, Edit173, Edit190);
    KX_ROW_ID(GroupBox37, Label129, Edit180, Edit191);

    KX_CONTROL_ID(form::GroupBox, GroupBox38, GroupBox36);  // " Hertz to PPM "
    KX_ROW_ID(GroupBox38, Label142, Edit181, Edit187);
    KX_ROW_ID(GroupBox38, Label143, Edit182, Edit188);
    KX_ROW_ID(GroupBox38, Label145, Edit183, Edit192);
    KX_ROW_ID(GroupBox38, Label144, Edit184, Edit193);
};

}  // namespace calc
