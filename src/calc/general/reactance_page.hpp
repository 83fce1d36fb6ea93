#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 19: capacitive and inductive reactance at one frequency, and the resonant frequency of
// the two parts together.
class ReactancePage : public app::Page {
public:
    explicit ReactancePage(app::MainWindow& form);
    void Solve() override { SolveReactance(); }
    app::PageDeclarations Declarations() override;
    void SolveReactance();

    void FrequencyScaleClicked();
    void CapacitanceScaleClicked();
    void InductanceScaleClicked();

    form::GroupBox& pageBox = groupBox();
    KX_ROW(pageBox, frequencyCaption, "Label321", frequency, "Edit270");
    KX_CONTROL(form::RadioGroup, frequencyScale, "RadioGroup19", pageBox);
    KX_CONTROL(form::Edit, frequencyUnit, "Edit278", pageBox);
    KX_ROW(pageBox, capacitanceCaption, "Label322", capacitance, "Edit271");
    KX_CONTROL(form::RadioGroup, capacitanceScale, "RadioGroup17", pageBox);
    KX_CONTROL(form::Edit, capacitanceUnit, "Edit276", pageBox);
    KX_ROW(pageBox, inductanceCaption, "Label323", inductance, "Edit272");
    KX_CONTROL(form::RadioGroup, inductanceScale, "RadioGroup18", pageBox);
    KX_CONTROL(form::Edit, inductanceUnit, "Edit277", pageBox);
    KX_ROW(pageBox, capacitiveReactanceCaption, "Label324", capacitiveReactance, "Edit273");
    KX_ROW(pageBox, inductiveReactanceCaption, "Label325", inductiveReactance, "Edit274");
    KX_ROW(pageBox, resonantFrequencyCaption, "Label326", resonantFrequency, "Edit275");
    KX_CONTROL(form::Image, formulasPicture, "Image61", pageBox);
    KX_CONTROL(form::Image, componentsPicture, "Image60", pageBox);

private:
    // Writes the selected unit beside its field and solves; the typed number is not converted.
    void UnitChanged(const form::RadioGroup& selector, form::Edit& unitBox);
};

}  // namespace calc
