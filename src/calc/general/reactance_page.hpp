#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 19: capacitive and inductive reactance at one frequency, and the resonant frequency of
// the two parts together.
class ReactancePage : public app::Page {
public:
    explicit ReactancePage(app::TForm1& form);
    void Solve() override { SolveReactance(); }
    app::PageDeclarations Declarations() override;
    void SolveReactance();

    void RadioGroup19Click();
    void RadioGroup17Click();
    void RadioGroup18Click();

    form::GroupBox& GroupBox48 = groupBox();
    KX_ROW_ID(GroupBox48, Label321, Edit270);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup19, GroupBox48);  // frequency unit
    KX_CONTROL_ID(form::Edit, Edit278, GroupBox48);
    KX_ROW_ID(GroupBox48, Label322, Edit271);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup17, GroupBox48);  // capacitance unit
    KX_CONTROL_ID(form::Edit, Edit276, GroupBox48);
    KX_ROW_ID(GroupBox48, Label323, Edit272);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup18, GroupBox48);  // inductance unit
    KX_CONTROL_ID(form::Edit, Edit277, GroupBox48);
    KX_ROW_ID(GroupBox48, Label324, Edit273);
    KX_ROW_ID(GroupBox48, Label325, Edit274);
    KX_ROW_ID(GroupBox48, Label326, Edit275);
    KX_CONTROL_ID(form::Image, Image61, GroupBox48);
    KX_CONTROL_ID(form::Image, Image60, GroupBox48);

private:
    // Writes the selected unit beside its field and solves; the typed number is not converted.
    void UnitChanged(const form::RadioGroup& selector, form::Edit& unitBox);
};

}  // namespace calc
