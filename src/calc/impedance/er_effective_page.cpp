#include "calc/impedance/er_effective_page.hpp"

#include <cmath>

#include "app/main_window.hpp"
#include "calc/impedance/transmission_lines.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations ErEffectivePage::Declarations() {
    return {
        .activation = {.enables = {.material = true, .materialCaption = true, .er = true, .baseCopper = true,
                                   .plating = app::PlatingList::Enabled},
                       .resets = {.totalCopper = false}},
        .units = {.convertedFields = {{&Edit25, 350}, {&Edit46, 360}},
                  .unitTexts = {{&Edit222, "mils", "mm"}, {&Edit223, "mils", "mm"}}},
    };
}

ErEffectivePage::ErEffectivePage(app::TForm1& form)
    : Page(form, app::CalculatorPage::ErEffective) {
    InputRow(Label60, "Conductor Width (W)", Edit25, "5", "Enter the total width of the conductor.", Edit222, "mils");
    InputRow(Label79, "Conductor Height (H)", Edit46, "10", "Enter the conductor's distance above its reference plane.",
             Edit223, "mils");
    InputRow(Label262, "Frequency (MHz)", Edit224, "500", "Enter the frequency in MHz.");
    ResultRow(Label109, "Er Effective", Edit221, "Er Effective based on inputs.");

    Button5.setCaption("Send to Wavelength Calculator");
    Button5.setHint("Send results to Wavelength Calculator.");
    Button5.onClick = [this] { Button5Click(); };

    // The link's address and its red hover belong to the program's link commands.
    Label113.setCaption("Er Effective Information");
    Label113.setFontColor(form::Color::Blue);

    Label81.setCaption("Note:");
    Label263.setCaption("This calculator uses a complex formula");
    Label264.setCaption("by Hammerstad and Jensen, not");
    Label265.setCaption("the simplified formula presented by the IPC-2141A.");
    Image56.setPicture("er_effective");

    for (form::Edit* field : {&Edit25, &Edit46, &Edit224}) form.SolveOnEnter(*field);
}

void ErEffectivePage::SolveErEffective() {
    const app::CopperLayers copper = form_.CopperThickness();
    const double thickness = copper.total();
    form_.ShowTotalCopperThickness(thickness);
    form_.Label110.setCaption("N/A");
    form_.Label285.setCaption("N/A");
    form_.Edit227.setEnabled(false);
    form_.UpDown6.setEnabled(false);

    const double width = form_.Read(Edit25);
    const double er = form_.Read(form_.Edit7);
    if (er <= 1) {
        // Not the 1.01 of the impedance page; no re-run, the result keeps its text.
        form_.ShowMessage("Minimum Er value can't be less than or equal to 1");
        form_.WriteReset(form_.Edit7, "1.001");
        return;
    }
    const double height = form_.Read(Edit46);
    const double frequencyMHz = form_.Read(Edit224);
    const double toMm = form_.metric() ? 1.0 : kMmPerMil;
    const double erEffective =
        Microstrip(width * toMm, height * toMm, thickness * toMm, er, frequencyMHz * 0.001).erEffective;

    // Written in the user's own spelling: "Send to Wavelength Calculator" hands the text on as it
    // stands and the wavelength page reads it back as a number.
    form::WriteSpelledResult(Edit221, form_.decimalStyle(), "%.4f", erEffective);
}

void ErEffectivePage::Button5Click() {
    form_.page(app::CalculatorPage::WavelengthCalculator).Receive({Edit224.text(), Edit221.text()});
    form_.ActivatePage(static_cast<int>(app::CalculatorPage::WavelengthCalculator));
}

// The wavelength page's frequency, in MHz.
void ErEffectivePage::Receive(const app::HandOver& value) { Edit224.setText(value.frequencyMHz); }

}  // namespace calc
