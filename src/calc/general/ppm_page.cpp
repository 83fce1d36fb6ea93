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

PpmPage::PpmPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::PpmCalculator),
      GroupBox36(groupBox()),
      Image28(form, "Image28", &GroupBox36),
      GroupBox37(form, "GroupBox37", &GroupBox36),
      Label127(form, "Label127", &GroupBox37),
      Edit170(form, "Edit170", &GroupBox37),
      Edit185(form, "Edit185", &GroupBox37),
      Label128(form, "Label128", &GroupBox37),
      Edit171(form, "Edit171", &GroupBox37),
      Edit186(form, "Edit186", &GroupBox37),
      Label141(form, "Label141", &GroupBox37),
      Edit172(form, "Edit172", &GroupBox37),
      Edit189(form, "Edit189", &GroupBox37),
      Label140(form, "Label140", &GroupBox37),
      Edit173(form, "Edit173", &GroupBox37),
      Edit190(form, "Edit190", &GroupBox37),
      Label129(form, "Label129", &GroupBox37),
      Edit180(form, "Edit180", &GroupBox37),
      Edit191(form, "Edit191", &GroupBox37),
      GroupBox38(form, "GroupBox38", &GroupBox36),
      Label142(form, "Label142", &GroupBox38),
      Edit181(form, "Edit181", &GroupBox38),
      Edit187(form, "Edit187", &GroupBox38),
      Label143(form, "Label143", &GroupBox38),
      Edit182(form, "Edit182", &GroupBox38),
      Edit188(form, "Edit188", &GroupBox38),
      Label145(form, "Label145", &GroupBox38),
      Edit183(form, "Edit183", &GroupBox38),
      Edit192(form, "Edit192", &GroupBox38),
      Label144(form, "Label144", &GroupBox38),
      Edit184(form, "Edit184", &GroupBox38),
      Edit193(form, "Edit193", &GroupBox38) {
    Image28.setPicture("ppm_formula");

    GroupBox37.setCaption(" PPM to Hertz ");
    Input(Label127, "Center Frequency", Edit170, "32000", "Enter the center frequency.", kNoLimit);
    UnitBox(Edit185, "Hz");
    Input(Label128, "PPM Value", Edit171, "25", "Enter the PPM value.", kNoLimit);
    UnitBox(Edit186, "PPM");
    Result(Label141, "Variation of Frequency", Edit172, "Variation of frequency per the given PPM value.");
    UnitBox(Edit189, "Hz");
    Result(Label140, "Maximum Frequency", Edit173, "Maximum frequency per the given PPM value.");
    UnitBox(Edit190, "Hz");
    Result(Label129, "Minimum Frequency", Edit180, "Minimum frequency per the given PPM value.");
    UnitBox(Edit191, "Hz");

    GroupBox38.setCaption(" Hertz to PPM ");
    Input(Label142, "Center Frequency", Edit181, "32000", "Enter the center frequency.", kNoLimit);
    UnitBox(Edit187, "Hz");
    Input(Label143, "Maximum Frequency", Edit182, "32001", "Enter the maximum frequency.", kNoLimit);
    UnitBox(Edit188, "Hz");
    Result(Label145, "Variation of Frequency", Edit183, "Variation of frequency per the given frequency values.");
    UnitBox(Edit192, "Hz");
    Result(Label144, "PPM Value", Edit184, "Calculated PPM value per the given frequencies.");
    UnitBox(Edit193, "PPM");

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
