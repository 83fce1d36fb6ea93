#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 14: a frequency tolerance in parts per million to hertz and back.
class PpmPage : public app::Page {
public:
    explicit PpmPage(app::TForm1& form);
    void Solve() override { SolvePpm(); }
    void SolvePpm();

    form::GroupBox& GroupBox36;
    form::Image Image28;

    form::GroupBox GroupBox37;  // " PPM to Hertz "
    form::Label Label127;
    form::Edit Edit170;
    form::Edit Edit185;
    form::Label Label128;
    form::Edit Edit171;
    form::Edit Edit186;
    form::Label Label141;
    form::Edit Edit172;
    form::Edit Edit189;
    form::Label Label140;
    form::Edit Edit173;
    form::Edit Edit190;
    form::Label Label129;
    form::Edit Edit180;
    form::Edit Edit191;

    form::GroupBox GroupBox38;  // " Hertz to PPM "
    form::Label Label142;
    form::Edit Edit181;
    form::Edit Edit187;
    form::Label Label143;
    form::Edit Edit182;
    form::Edit Edit188;
    form::Label Label145;
    form::Edit Edit183;
    form::Edit Edit192;
    form::Label Label144;
    form::Edit Edit184;
    form::Edit Edit193;
};

}  // namespace calc
