/*
 * Declares the calculator page for the effective dielectric constant: one group box holding width
 * and height rows with unit fields, frequency and result rows, a send button, note labels and a
 * picture. Solve runs SolveErEffective, and Receive takes values handed over from other pages.
 */
#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 17: effective dielectric constant of a surface microstrip at a frequency, handed on to
// the wavelength calculator.
class ErEffectivePage : public app::Page {
public:
    explicit ErEffectivePage(app::MainWindow& form);
    void Solve() override { SolveErEffective(); }
    app::PageDeclarations Declarations() override;
    void Receive(const app::HandOver& value) override;
    void SolveErEffective();
    void SendToWavelength();

    // Declared ahead of every row and control because members are initialised in declaration
    // order, and each of them takes box as its parent.
    form::GroupBox& box = groupBox();
    KX_UNIT_ROW(box, widthCaption, "Label60", width, "Edit25", widthUnit, "Edit222");
    KX_UNIT_ROW(box, heightCaption, "Label79", height, "Edit46", heightUnit, "Edit223");
    KX_ROW(box, frequencyCaption, "Label262", frequency, "Edit224");
    KX_ROW(box, erEffectiveCaption, "Label109", erEffective, "Edit221");
    KX_CONTROL(form::Button, sendToWavelengthButton, "Button5", box);
    KX_CONTROL(form::Label, erEffectiveLink, "Label113", box);
    KX_CONTROL(form::Label, noteCaption, "Label81", box);
    KX_CONTROL(form::Label, noteFirstLine, "Label263", box);
    KX_CONTROL(form::Label, noteSecondLine, "Label264", box);
    KX_CONTROL(form::Label, noteThirdLine, "Label265", box);
    KX_CONTROL(form::Image, microstripPicture, "Image56", box);
};

}  // namespace calc
