#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 11: junction temperature of a device alone and on a heat sink.
class ThermalPage : public app::Page {
public:
    explicit ThermalPage(app::TForm1& form);
    void Solve() override { SolveThermal(); }
    app::PageDeclarations Declarations() override;
    void SolveThermal();

    form::GroupBox& GroupBox27 = groupBox();
    KX_CONTROL_ID(form::GroupBox, GroupBox28, GroupBox27);  // " Device Junction Temperature "
    KX_ROW_ID(GroupBox28, Label230, Edit116, Edit118);
    KX_ROW_ID(GroupBox28, Label231, Edit117, Edit120);
    KX_ROW_ID(GroupBox28, Label229, Edit119);
    KX_CONTROL_ID(form::Image, Image11, GroupBox28);
    KX_CONTROL_ID(form::GroupBox, GroupBox29, GroupBox27);  // " Heat Sink Selection "
    KX_ROW_ID(GroupBox29, Label232, Edit121, Edit122);
    KX_ROW_ID(GroupBox29, Label234, Edit124, Edit125);
    KX_ROW_ID(GroupBox29, Label233, Edit123);
    KX_CONTROL_ID(form::Label, Label279, GroupBox29);
    KX_CONTROL_ID(form::Label, Label280, GroupBox29);
    KX_CONTROL_ID(form::Image, Image14, GroupBox29);
};

}  // namespace calc
