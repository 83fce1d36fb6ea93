#include "calc/general/ppm_page.hpp"

#include "app/main_window.hpp"
#include "calc/general/ppm.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {
// Frequencies in hertz may take more digits than the usual input fields.
constexpr int kNoLimit = 0;
}

// What the page tells page activation.
app::PageDeclarations PpmPage::Declarations() {
    return {.activation = {.enables = {.units = false}}};
}

PpmPage::PpmPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::PpmCalculator) {
    Image28.setPicture("ppm_formula");

    GroupBox37.setCaption(" PPM to Hertz ");
    InputRow(Label127, "Center Frequency", Edit170, "32000", "Enter the center frequency.", Edit185, "Hz", kNoLimit);
    InputRow(Label128, "PPM Value", Edit171, "25", "Enter the PPM value.", Edit186, "PPM", kNoLimit);
    ResultRow(Label141, "Variation of Frequency", Edit172, "Variation of frequency per the given PPM value.",
              Edit189, "Hz");
    ResultRow(Label140, "Maximum Frequency", Edit173, "Maximum frequency per the given PPM value.", Edit190, "Hz");
    ResultRow(Label129, "Minimum Frequency", Edit180, "Minimum frequency per the given PPM value.", Edit191, "Hz");

    GroupBox38.setCaption(" Hertz to PPM ");
    InputRow(Label142, "Center Frequency", Edit181, "32000", "Enter the center frequency.", Edit187, "Hz", kNoLimit);
    InputRow(Label143, "Maximum Frequency", Edit182, "32001", "Enter the maximum frequency.", Edit188, "Hz", kNoLimit);
    ResultRow(Label145, "Variation of Frequency", Edit183, "Variation of frequency per the given frequency values.",
              Edit192, "Hz");
    ResultRow(Label144, "PPM Value", Edit184, "Calculated PPM value per the given frequencies.", Edit193, "PPM");

    for (form::Edit* field : {&Edit170, &Edit171, &Edit181, &Edit182}) form.SolveOnEnter(*field);
}

void PpmPage::SolvePpm() {
    const double centre = form_.Read(Edit170);
    const double ppm = form_.Read(Edit171);
    const PpmBand band = PpmToHertz(centre, ppm);
    form::WriteResult(Edit172, "%0.5f", band.variation);
    form::WriteResult(Edit173, "%0.5f", band.maximum);
    form::WriteResult(Edit180, "%0.5f", band.minimum);

    const double centre2 = form_.Read(Edit181);
    const double maximum = form_.Read(Edit182);
    // A centre frequency of 0 has no relative tolerance: the PPM value shows "Error".
    const PpmOffset offset = HertzToPpm(centre2, maximum);
    form::WriteResult(Edit183, "%0.5f", offset.variation);
    form::WriteResult(Edit184, "%0.5f", offset.ppm);
}

}  // namespace calc
