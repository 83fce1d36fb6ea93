#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 8: distance, temperature, decibel, complex-number and angle converters, all solved at once.
class ConversionPage : public app::Page {
public:
    explicit ConversionPage(app::TForm1& form);
    void Solve() override { SolveConversions(); }
    app::PageDeclarations Declarations() override;
    void SolveCycleStarting() override;
    void SolveConversions();

    // Unit texts of the distance and temperature converters for the current unit system.
    void ShowUnitTexts();
    void CheckBox3Click();
    void CheckBox2Click();
    void SpeedButton2Click();

    form::GroupBox& GroupBox7 = groupBox();

    KX_CONTROL_ID(form::GroupBox, GroupBox16, GroupBox7);  // " Distance Conversion "
    KX_ROW_ID(GroupBox16, Label183, Edit80);
    KX_CONTROLS_ID(form::Edit, GroupBox16, Edit82, Edit81, Edit83, Edit142);
    KX_CONTROLS_ID(form::Edit, GroupBox16, Edit144, Edit143, Edit145);

    KX_CONTROL_ID(form::GroupBox, GroupBox18, GroupBox7);  // " Temperature Conversion "
    KX_ROW_ID(GroupBox18, Label190, Edit85);
    KX_CONTROL_ID(form::Edit, Edit86, GroupBox18);
    KX_CONTROL_ID(form::Label, Label189, GroupBox18);
    KX_CONTROL_ID(form::Edit, Edit84, GroupBox18);
    KX_CONTROL_ID(form::Edit, Edit87, GroupBox18);

    KX_CONTROL_ID(form::GroupBox, GroupBox35, GroupBox7);  // " dB to Voltage Gain Conversion "
    KX_ROW_ID(GroupBox35, Label258, Edit167, Edit168);
    KX_CONTROL_ID(form::Label, Label257, GroupBox35);
    KX_CONTROL_ID(form::Edit, Edit166, GroupBox35);
    KX_CONTROL_ID(form::Edit, Edit169, GroupBox35);
    KX_ROW_ID(GroupBox35, Label118, Edit174);
    KX_CONTROL_ID(form::Label, Label119, GroupBox35);
    KX_CONTROL_ID(form::Edit, Edit175, GroupBox35);
    KX_ROW_ID(GroupBox35, Label122, Edit176);
    KX_CONTROL_ID(form::Label, Label123, GroupBox35);
    KX_CONTROL_ID(form::Edit, Edit177, GroupBox35);

    KX_CONTROL_ID(form::GroupBox, GroupBox21, GroupBox7);  // rectangular and polar, caption by direction
    KX_ROW_ID(GroupBox21, Label178, Edit215);
    KX_ROW_ID(GroupBox21, Label179, Edit216);
    KX_CONTROL_ID(form::Label, Label180, GroupBox21);
    KX_CONTROL_ID(form::Edit, Edit217, GroupBox21);
    KX_CONTROL_ID(form::Label, Label181, GroupBox21);
    KX_CONTROL_ID(form::Edit, Edit218, GroupBox21);
    KX_CONTROL_ID(form::CheckBox, CheckBox3, GroupBox21);
    KX_CONTROL_ID(form::Button, SpeedButton2, GroupBox21);

    KX_CONTROL_ID(form::GroupBox, GroupBox40, GroupBox7);  // " Angular Conversion "
    KX_ROW_ID(GroupBox40, Label184, Edit219);
    KX_CONTROL_ID(form::Label, Label185, GroupBox40);
    KX_CONTROL_ID(form::Edit, Edit220, GroupBox40);
    KX_CONTROL_ID(form::CheckBox, CheckBox2, GroupBox40);

    KX_CONTROL_ID(form::GroupBox, GroupBox17, GroupBox7);  // " Charts and Conversions "
    KX_CONTROLS_ID(form::Label, GroupBox17, Label186, Label159, Label286);

private:
    void ShowComplexDirection();
    void ShowAngleDirection();
};

}  // namespace calc
