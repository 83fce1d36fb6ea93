#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 11: junction temperature of a device alone and on a heat sink.
class ThermalPage : public app::Page {
public:
    explicit ThermalPage(app::TForm1& form);
    void Solve() override { SolveThermal(); }
    void SolveThermal();

    form::GroupBox& GroupBox27;
    form::GroupBox GroupBox28;  // " Device Junction Temperature "
    form::Label Label230;
    form::Edit Edit116;
    form::Edit Edit118;
    form::Label Label231;
    form::Edit Edit117;
    form::Edit Edit120;
    form::Label Label229;
    form::Edit Edit119;
    form::Image Image11;
    form::GroupBox GroupBox29;  // " Heat Sink Selection "
    form::Label Label232;
    form::Edit Edit121;
    form::Edit Edit122;
    form::Label Label234;
    form::Edit Edit124;
    form::Edit Edit125;
    form::Label Label233;
    form::Edit Edit123;
    form::Label Label279;
    form::Label Label280;
    form::Image Image14;
};

}  // namespace calc
