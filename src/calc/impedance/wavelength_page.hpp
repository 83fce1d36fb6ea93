#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 16: the wavelength, or a fraction of it, of a signal in a medium of given Er effective.
class WavelengthPage : public app::Page {
public:
    explicit WavelengthPage(app::TForm1& form);
    void Solve() override { SolveWavelength(); }
    app::PageDeclarations Declarations() override;
    void Receive(const app::HandOver& value) override;
    void SolveWavelength();

    void RadioGroup22Click();
    void RadioGroup21Click();
    void TrackBar4Change();
    void Button4Click();

    form::GroupBox& GroupBox22 = groupBox();
    KX_CONTROL_ID(form::RadioGroup, RadioGroup22, GroupBox22);  // " Input Method "
    KX_ROW_ID(GroupBox22, Label220, Edit103);
    KX_CONTROL_ID(form::RadioGroup, RadioGroup21, GroupBox22);  // " Units "
    KX_CONTROL_ID(form::Edit, Edit280, GroupBox22);
    KX_CONTROL_ID(form::Label, Label117, GroupBox22);
    KX_CONTROL_ID(form::Edit, Edit150, GroupBox22);
    KX_CONTROL_ID(form::Label, Label221, GroupBox22);
    KX_CONTROL_ID(form::TrackBar, TrackBar4, GroupBox22, 0, 8, 0);
    KX_ROW_ID(GroupBox22, Label222, Edit104);
    KX_CONTROL_ID(form::Label, Label162, GroupBox22);
    KX_CONTROL_ID(form::Label, Label163, GroupBox22);
    KX_CONTROL_ID(form::Button, Button4, GroupBox22);           // "Er Eff Calculator"
    KX_CONTROLS_ID(form::Label, GroupBox22, Label160, Label164, Label33);  // links
    KX_CONTROL_ID(form::Image, Image31, GroupBox22);
    KX_CONTROL_ID(form::Image, Image32, GroupBox22);

private:
    bool periodMode() const { return RadioGroup22.itemIndex() != 1; }
    // The signal's frequency in MHz from `value` as typed, by input method and unit.
    double FrequencyMHz(double value) const;
};

}  // namespace calc
