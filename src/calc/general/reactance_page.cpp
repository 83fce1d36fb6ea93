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

ReactancePage::ReactancePage(app::TForm1& form)
    : Page(form, app::CalculatorPage::Reactance) {
    InputRow(Label321, "Frequency", Edit270, "1", "Enter the frequency.");
    UnitSelector(RadioGroup19, kFrequencyScaleTexts, "Select units for frequency.", Edit278);
    InputRow(Label322, "Capacitance", Edit271, "1", "Enter the capacitance.");
    UnitSelector(RadioGroup17, kCapacitanceScaleTexts, "Select units for capacitance.", Edit276);
    InputRow(Label323, "Inductance", Edit272, "1", "Enter the inductance.");
    UnitSelector(RadioGroup18, kInductanceScaleTexts, "Select units for inductance.", Edit277);
    ResultRow(Label324, "Xc", Edit273, "Capacitive reactance based on inputs.");
    ResultRow(Label325, "Xl", Edit274, "Inductive reactance based on inputs.");
    ResultRow(Label326, "Resonant Frequency", Edit275, "Resonant frequency based on inputs.");
    Image61.setPicture("reactance_formulas");
    Image60.setPicture("capacitor_inductor");

    RadioGroup19.onClick = [this] { RadioGroup19Click(); };
    RadioGroup17.onClick = [this] { RadioGroup17Click(); };
    RadioGroup18.onClick = [this] { RadioGroup18Click(); };
    for (form::Edit* field : {&Edit270, &Edit271, &Edit272}) form.SolveOnEnter(*field);
}

void ReactancePage::RadioGroup19Click() { UnitChanged(RadioGroup19, Edit278); }
void ReactancePage::RadioGroup17Click() { UnitChanged(RadioGroup17, Edit276); }
void ReactancePage::RadioGroup18Click() { UnitChanged(RadioGroup18, Edit277); }

void ReactancePage::UnitChanged(const form::RadioGroup& selector, form::Edit& unitBox) {
    FitUnitBox(unitBox, selector.items()[static_cast<size_t>(Selected(selector))]);
    form_.Button1Click();
}

void ReactancePage::SolveReactance() {
    const double hertz = Hertz(form_.Read(Edit270), static_cast<FrequencyScale>(Selected(RadioGroup19)));
    const double farads = Farads(form_.Read(Edit271), static_cast<CapacitanceScale>(Selected(RadioGroup17)));
    const double henries = Henries(form_.Read(Edit272), static_cast<InductanceScale>(Selected(RadioGroup18)));
    form::WriteResult(Edit273, "%.2f Ohms", CapacitiveReactance(hertz, farads));
    form::WriteResult(Edit274, "%.2f Ohms", InductiveReactance(hertz, henries));
    form::WriteResult(Edit275, "%.2f Hz", ResonantFrequency(farads, henries));
}

}  // namespace calc
