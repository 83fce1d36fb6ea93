#include "calc/general/ppm_page.hpp"

#include "app/main_window.hpp"
#include "calc/general/ppm.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {
// Frequencies in hertz may take more digits than the usual input fields.
constexpr int kNoLimit = 0;
}  // namespace

// What the page tells page activation.
app::PageDeclarations PpmPage::Declarations() { return {.activation = {.enables = {.units = false}}}; }

PpmPage::PpmPage(app::MainWindow& form) : Page(form, app::CalculatorPage::PpmCalculator) {
    formulaPicture.setPicture("ppm_formula");

    ppmToHertzBox.setCaption(" PPM to Hertz ");
    InputRow(bandCentreCaption, "Center Frequency", bandCentre, "32000", "Enter the center frequency.", bandCentreUnit,
             "Hz", kNoLimit);
    InputRow(bandPpmCaption, "PPM Value", bandPpm, "25", "Enter the PPM value.", bandPpmUnit, "PPM", kNoLimit);
    ResultRow(bandVariationCaption, "Variation of Frequency", bandVariation,
              "Variation of frequency per the given PPM value.", bandVariationUnit, "Hz");
    ResultRow(bandMaximumCaption, "Maximum Frequency", bandMaximum, "Maximum frequency per the given PPM value.",
              bandMaximumUnit, "Hz");
    ResultRow(bandMinimumCaption, "Minimum Frequency", bandMinimum, "Minimum frequency per the given PPM value.",
              bandMinimumUnit, "Hz");

    hertzToPpmBox.setCaption(" Hertz to PPM ");
    InputRow(offsetCentreCaption, "Center Frequency", offsetCentre, "32000", "Enter the center frequency.",
             offsetCentreUnit, "Hz", kNoLimit);
    InputRow(offsetMaximumCaption, "Maximum Frequency", offsetMaximum, "32001", "Enter the maximum frequency.",
             offsetMaximumUnit, "Hz", kNoLimit);
    ResultRow(offsetVariationCaption, "Variation of Frequency", offsetVariation,
              "Variation of frequency per the given frequency values.", offsetVariationUnit, "Hz");
    ResultRow(offsetPpmCaption, "PPM Value", offsetPpm, "Calculated PPM value per the given frequencies.",
              offsetPpmUnit, "PPM");

    for (form::Edit* field : {&bandCentre, &bandPpm, &offsetCentre, &offsetMaximum}) form.SolveOnEnter(*field);
}

void PpmPage::SolvePpm() {
    const double centre = form_.Read(bandCentre);
    const double ppm = form_.Read(bandPpm);
    const PpmBand band = PpmToHertz(centre, ppm);
    form::WriteResult(bandVariation, "%0.5f", band.variation);
    form::WriteResult(bandMaximum, "%0.5f", band.maximum);
    form::WriteResult(bandMinimum, "%0.5f", band.minimum);

    const double centre2 = form_.Read(offsetCentre);
    const double maximum = form_.Read(offsetMaximum);
    // A centre frequency of 0 has no relative tolerance: the PPM value shows "Error".
    const PpmOffset offset = HertzToPpm(centre2, maximum);
    form::WriteResult(offsetVariation, "%0.5f", offset.variation);
    form::WriteResult(offsetPpm, "%0.5f", offset.ppm);
}

}  // namespace calc
