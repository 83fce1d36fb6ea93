#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 17: effective dielectric constant of a surface microstrip at a frequency, handed on to
// the wavelength calculator.
class ErEffectivePage : public app::Page {
public:
    explicit ErEffectivePage(app::TForm1& form);
    void Solve() override { SolveErEffective(); }
    app::PageDeclarations Declarations() override;
    void Receive(const app::HandOver& value) override;
    void SolveErEffective();
    void Button5Click();

    form::GroupBox& GroupBox43 = groupBox();
    KX_ROW_ID(GroupBox43, Label60, Edit25, Edit222);  // W
    KX_ROW_ID(GroupBox43, Label79, Edit46, Edit223);  // H
    KX_ROW_ID(GroupBox43, Label262, Edit224);  // frequency, MHz
    KX_ROW_ID(GroupBox43, Label109, Edit221);  // effective Er
    KX_CONTROL_ID(form::Button, Button5, GroupBox43);
    KX_CONTROLS_ID(form::Label, GroupBox43, Label113, Label81, Label263, Label264);
    KX_CONTROL_ID(form::Label, Label265, GroupBox43);
    KX_CONTROL_ID(form::Image, Image56, GroupBox43);
};

}  // namespace calc
