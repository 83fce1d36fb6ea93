#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// Page 19: capacitive and inductive reactance at one frequency, and the resonant frequency of
// the two parts together.
class ReactancePage : public app::Page {
public:
    explicit ReactancePage(app::TForm1& form);
    void Solve() override { SolveReactance(); }
    void SolveReactance();

    void RadioGroup19Click();
    void RadioGroup17Click();
    void RadioGroup18Click();

    form::GroupBox& GroupBox48;
    form::Label Label321;
    form::Edit Edit270;
    form::RadioGroup RadioGroup19;  // frequency unit
    form::Edit Edit278;
    form::Label Label322;
    form::Edit Edit271;
    form::RadioGroup RadioGroup17;  // capacitance unit
    form::Edit Edit276;
    form::Label Label323;
    form::Edit Edit272;
    form::RadioGroup RadioGroup18;  // inductance unit
    form::Edit Edit277;
    form::Label Label324;
    form::Edit Edit273;
    form::Label Label325;
    form::Edit Edit274;
    form::Label Label326;
    form::Edit Edit275;
    form::Image Image61;
    form::Image Image60;

private:
    // Writes the selected unit beside its field and solves; the typed number is not converted.
    void UnitChanged(const form::RadioGroup& selector, form::Edit& unitBox);
};

}  // namespace calc
