#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 16: the wavelength, or a fraction of it, of a signal in a medium of given Er effective.
class WavelengthPage : public app::Page {
public:
    explicit WavelengthPage(app::MainWindow& form);
    void Solve() override { SolveWavelength(); }
    app::PageDeclarations Declarations() override;
    void Receive(const app::HandOver& value) override;
    void SolveWavelength();

    void InputMethodClicked();
    void InputUnitClicked();
    void FractionMoved();
    void OpenErEffective();

    form::GroupBox& box = groupBox();
    KX_CONTROL(form::RadioGroup, inputMethod, "RadioGroup22", box);
    // The period or the frequency, by input method.
    KX_ROW(box, inputCaption, "Label220", input, "Edit103");
    KX_CONTROL(form::RadioGroup, inputUnits, "RadioGroup21", box);
    KX_CONTROL(form::Edit, inputUnit, "Edit280", box);
    KX_CONTROL(form::Label, erEffectiveCaption, "Label117", box);
    KX_CONTROL(form::Edit, erEffective, "Edit150", box);
    KX_CONTROL(form::Label, fractionCaption, "Label221", box);
    KX_CONTROL(form::TrackBar, fractionSlider, "TrackBar4", box, 0, 8, 0);
    KX_ROW(box, wavelengthCaption, "Label222", wavelength, "Edit104");
    KX_CONTROL(form::Label, noteCaption, "Label162", box);
    KX_CONTROL(form::Label, noteText, "Label163", box);
    KX_CONTROL(form::Button, erEffectiveButton, "Button4", box);
    KX_CONTROL(form::Label, wavelengthLink, "Label160", box);
    KX_CONTROL(form::Label, erEffectiveLink, "Label164", box);
    KX_CONTROL(form::Label, speedOfLightLink, "Label33", box);
    KX_CONTROL(form::Image, wavelengthPicture, "Image31", box);
    KX_CONTROL(form::Image, fractionPicture, "Image32", box);

private:
    bool periodMode() const { return inputMethod.itemIndex() != 1; }
    // The signal's frequency in MHz from `value` as typed, by input method and unit.
    double FrequencyMHz(double value) const;
};

}  // namespace calc
