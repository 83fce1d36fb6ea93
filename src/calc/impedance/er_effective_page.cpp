#include "calc/impedance/er_effective_page.hpp"

#include "app/main_window.hpp"
#include "calc/impedance/single_ended_structures.hpp"
#include "calc/er_input.hpp"
#include "calc/page_fields.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations ErEffectivePage::Declarations() {
    return {
        .activation = {.enables = {.material = true,
                                   .materialCaption = true,
                                   .er = true,
                                   .baseCopper = true,
                                   .plating = app::PlatingList::Enabled},
                       .resets = {.totalCopper = false}},
        .units = {.convertedFields = {{&width, 350}, {&height, 360}},
                  .unitTexts = {{&widthUnit, "mils", "mm"}, {&heightUnit, "mils", "mm"}}},
    };
}

ErEffectivePage::ErEffectivePage(app::MainWindow& form) : Page(form, app::CalculatorPage::ErEffective) {
    InputRow(widthCaption, "Conductor Width (W)", width, "5", "Enter the total width of the conductor.", widthUnit,
             "mils");
    InputRow(heightCaption, "Conductor Height (H)", height, "10",
             "Enter the conductor's distance above its reference plane.", heightUnit, "mils");
    InputRow(frequencyCaption, "Frequency (MHz)", frequency, "500", "Enter the frequency in MHz.");
    ResultRow(erEffectiveCaption, "Er Effective", erEffective, "Er Effective based on inputs.");

    sendToWavelengthButton.setCaption("Send to Wavelength Calculator");
    sendToWavelengthButton.setHint("Send results to Wavelength Calculator.");
    sendToWavelengthButton.onClick = [this] { SendToWavelength(); };

    // The link's address and its red hover belong to the program's link commands.
    erEffectiveLink.setCaption("Er Effective Information");
    erEffectiveLink.setFontColor(form::Color::Blue);

    noteCaption.setCaption("Note:");
    noteFirstLine.setCaption("This calculator uses a complex formula");
    noteSecondLine.setCaption("by Hammerstad and Jensen, not");
    noteThirdLine.setCaption("the simplified formula presented by the IPC-2141A.");
    microstripPicture.setPicture("er_effective");

    for (form::Edit* field : {&width, &height, &frequency}) form.SolveOnEnter(*field);
}

void ErEffectivePage::SolveErEffective() {
    const app::CopperLayers copper = form_.CopperThickness();
    const double thickness = copper.total();
    form_.ShowTotalCopperThickness(thickness);
    form_.viaThermalResistance.setCaption("N/A");
    form_.viaThermalResistancePerVia.setCaption("N/A");
    form_.viaCount.setEnabled(false);
    form_.viaCountSpin.setEnabled(false);

    const double typedWidth = form_.Read(width);
    // Not the 1.01 of the impedance page; no re-run, the result keeps its text.
    const ErReading board = ReadBoardEr(form_, kErEffectiveEr, AfterErReset::ThisPassOnly);
    if (board.reset) return;
    const double er = board.value;
    const double typedHeight = form_.Read(height);
    const double frequencyMHz = form_.Read(frequency);
    const double surfaceEr =
        SolveMicrostrip(typedWidth, typedHeight, thickness, er, frequencyMHz, form_.metric()).erEffective;

    // Written in the user's own spelling: "Send to Wavelength Calculator" hands the text on as it
    // stands and the wavelength page reads it back as a number.
    form::WriteSpelledResult(erEffective, form_.decimalStyle(), "%.4f", surfaceEr);
}

void ErEffectivePage::SendToWavelength() {
    form_.page(app::CalculatorPage::WavelengthCalculator).Receive({frequency.text(), erEffective.text()});
    form_.ActivatePage(static_cast<int>(app::CalculatorPage::WavelengthCalculator));
}

// The wavelength page's frequency, in MHz.
void ErEffectivePage::Receive(const app::HandOver& value) { frequency.setText(value.frequencyMHz); }

}  // namespace calc
