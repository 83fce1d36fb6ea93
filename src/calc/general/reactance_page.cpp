#include "calc/general/reactance_page.hpp"

#include "app/main_window.hpp"
#include "calc/general/reactance.hpp"
#include "calc/page_fields.hpp"
#include "calc/unit_box_fit.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

void UnitSelector(form::RadioGroup& selector, const char* const (&units)[3], std::string hint, form::Edit& unitBox) {
    selector.setCaption("Units ");
    selector.setItems({units[0], units[1], units[2]});
    selector.setItemIndex(0);
    selector.setHint(std::move(hint));
    UnitBox(unitBox, units[0]);
    FitUnitBox(unitBox, units[0]);
}

int Selected(const form::RadioGroup& selector) { return selector.itemIndex() < 0 ? 0 : selector.itemIndex(); }

}  // namespace

// What the page tells page activation.
app::PageDeclarations ReactancePage::Declarations() {
    return {.activation = {.enables = {.units = false}, .resets = {.seriesCurrent = true}}};
}

ReactancePage::ReactancePage(app::MainWindow& form) : Page(form, app::CalculatorPage::Reactance) {
    InputRow(frequencyCaption, "Frequency", frequency, "1", "Enter the frequency.");
    UnitSelector(frequencyScale, kFrequencyScaleTexts, "Select units for frequency.", frequencyUnit);
    InputRow(capacitanceCaption, "Capacitance", capacitance, "1", "Enter the capacitance.");
    UnitSelector(capacitanceScale, kCapacitanceScaleTexts, "Select units for capacitance.", capacitanceUnit);
    InputRow(inductanceCaption, "Inductance", inductance, "1", "Enter the inductance.");
    UnitSelector(inductanceScale, kInductanceScaleTexts, "Select units for inductance.", inductanceUnit);
    ResultRow(capacitiveReactanceCaption, "Xc", capacitiveReactance, "Capacitive reactance based on inputs.");
    ResultRow(inductiveReactanceCaption, "Xl", inductiveReactance, "Inductive reactance based on inputs.");
    ResultRow(resonantFrequencyCaption, "Resonant Frequency", resonantFrequency, "Resonant frequency based on inputs.");
    formulasPicture.setPicture("reactance_formulas");
    componentsPicture.setPicture("capacitor_inductor");

    frequencyScale.onClick = [this] { FrequencyScaleClicked(); };
    capacitanceScale.onClick = [this] { CapacitanceScaleClicked(); };
    inductanceScale.onClick = [this] { InductanceScaleClicked(); };
    for (form::Edit* field : {&frequency, &capacitance, &inductance}) form.SolveOnEnter(*field);
}

void ReactancePage::FrequencyScaleClicked() { UnitChanged(frequencyScale, frequencyUnit); }
void ReactancePage::CapacitanceScaleClicked() { UnitChanged(capacitanceScale, capacitanceUnit); }
void ReactancePage::InductanceScaleClicked() { UnitChanged(inductanceScale, inductanceUnit); }

void ReactancePage::UnitChanged(const form::RadioGroup& selector, form::Edit& unitBox) {
    FitUnitBox(unitBox, selector.items()[static_cast<size_t>(Selected(selector))]);
    form_.RunSolveCycle();
}

void ReactancePage::SolveReactance() {
    const double hertz = Hertz(form_.Read(frequency), static_cast<FrequencyScale>(Selected(frequencyScale)));
    const double farads = Farads(form_.Read(capacitance), static_cast<CapacitanceScale>(Selected(capacitanceScale)));
    const double henries = Henries(form_.Read(inductance), static_cast<InductanceScale>(Selected(inductanceScale)));
    form::WriteResult(capacitiveReactance, "%.2f Ohms", CapacitiveReactance(hertz, farads));
    form::WriteResult(inductiveReactance, "%.2f Ohms", InductiveReactance(hertz, henries));
    form::WriteResult(resonantFrequency, "%.2f Hz", ResonantFrequency(farads, henries));
}

}  // namespace calc
