#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 12: the current that fuses a bare copper conductor within a given time.
class FusingCurrentPage : public app::Page {
public:
    explicit FusingCurrentPage(app::TForm1& form);
    void Solve() override { SolveFusingCurrent(); }
    void SolveFusingCurrent();

    form::GroupBox& GroupBox33;
    form::Label Label241;
    form::Edit Edit140;  // width
    form::Edit Edit155;
    form::Label Label242;
    form::Edit Edit153;  // time
    form::Edit Edit156;
    form::Label Label245;
    form::Edit Edit159;  // cross-section
    form::Label Label244;
    form::Edit Edit160;  // fusing current
    form::Label Label266;
    form::Label Label267;
    form::Label Label268;
    form::Label Label269;
    form::Label Label270;
    form::Label Label275;
    form::Label Label276;
    form::Label Label277;
    form::Label Label278;
    form::Image Image24;
};

}  // namespace calc
