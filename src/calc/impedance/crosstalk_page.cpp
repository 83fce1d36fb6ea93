#include "calc/impedance/crosstalk_page.hpp"

#include "app/main_window.hpp"
#include "calc/impedance/crosstalk.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations CrosstalkPage::Declarations() {
    return {
        .structureList = {" Conductor Layer ", {"Microstrip", "Stripline"}, 0},
        .activation = {.enables = {.material = true, .materialCaption = true, .er = true, .structureList = true}},
        .units = {.convertedFields = {{&Edit195, 300}, {&Edit197, 310}, {&Edit199, 320}, {&Edit201, 330}, {&Edit203, 340}},
                  .unitTexts = {{&Edit196, "mils", "mm"}, {&Edit198, "mils", "mm"}, {&Edit200, "mils", "mm"},
                                {&Edit202, "mils", "mm"}, {&Edit204, "mils", "mm"}}},
    };
}

CrosstalkPage::CrosstalkPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::CrosstalkCalculator) {
    InputRow(Label146, "Signal Rise Time", Edit146, "1", "Enter the signal rise time in nano seconds.", Edit147, "ns");
    InputRow(Label147, "Signal Voltage", Edit148, "5", "Enter the signal voltage.", Edit149, "V");
    InputRow(Label148, "Coupled Length", Edit195, "250",
             "Enter the total length of coupling between the adjacent conductors.", Edit196, "mils");
    InputRow(Label149, "Conductor Height (H)", Edit197, "30", "Enter the conductor distance from the plane.",
             Edit198, "mils");
    InputRow(Label152, "Conductor Height (H1)", Edit199, "20", "Enter the first conductor's distance from the plane.",
             Edit200, "mils");
    InputRow(Label153, "Conductor Height (H2)", Edit201, "10", "Enter the second conductor's distance from the plane.",
             Edit202, "mils");
    InputRow(Label154, "Conductor Spacing (S)", Edit203, "10", "Enter the spacing between the conductors.",
             Edit204, "mils");
    ResultRow(Label155, "Crosstalk Coefficient", Edit205, "Crosstalk coefficient per the given input data in dB.");
    ResultRow(Label157, "Coupled Voltage", Edit207, "Coupled voltage per the given input data.");
    Image29.setPicture("crosstalk_microstrip");
    Image30.setPicture("crosstalk_stripline");
    Image30.setVisible(false);
    form::SetVisible({&Edit199, &Edit200, &Edit201, &Edit202, &Label152, &Label153}, false);

    for (form::Edit* field : {&Edit146, &Edit148, &Edit195, &Edit197, &Edit199, &Edit201, &Edit203})
        form.SolveOnEnter(*field);
}

void CrosstalkPage::StructureChanged() {
    const bool stripline = form_.RadioGroup3.itemIndex() == static_cast<int>(CrosstalkLayer::Stripline);
    Image29.setVisible(!stripline);
    Image30.setVisible(stripline);
    form::SetVisible({&Edit199, &Edit200, &Edit201, &Edit202, &Label152, &Label153}, stripline);
    Edit197.setHint(stripline ? "Enter the total distance between the two planes."
                              : "Enter the conductor distance from the plane.");
}

double CrosstalkPage::ReadInches(const form::Edit& field) const {
    return form_.Read(field) * (form_.metric() ? kInchesPerMm : kInchesPerMil);
}

void CrosstalkPage::SolveCrosstalk() {
    double er = form_.Read(form_.Edit7);
    if (er < 1) {
        form_.ShowMessage("Minimum dielectric constant value can't be less than 1");
        form_.Edit7.setText("1");
        // No new solve: this pass goes on with the value now in the field.
        er = 1;
    }
    const double riseTime = form_.Read(Edit146);
    const double voltage = form_.Read(Edit148);
    const double length = ReadInches(Edit195);
    double height = ReadInches(Edit197);
    const double height1 = ReadInches(Edit199);
    const double height2 = ReadInches(Edit201);
    const double spacing = ReadInches(Edit203);

    const auto layer = static_cast<CrosstalkLayer>(form_.RadioGroup3.itemIndex() == 1 ? 1 : 0);
    double geometryFactor = 0;
    if (layer == CrosstalkLayer::Microstrip) {
        geometryFactor = MicrostripCouplingFactor(spacing, height);
    } else {
        if (height <= height1 || height <= height2) {
            form_.ShowMessage("Conductor height (H) can't be less than others (H1 or H2)");
            form::WriteGeneral(Edit197, form_.Read(Edit199) + form_.Read(Edit201), form_.decimalStyle());
            height = ReadInches(Edit197);
        }
        geometryFactor = StriplineCouplingFactor(spacing, height, height1, height2);
    }

    const double delay = CoupledSectionDelay(length, er, layer);
    const double coefficient = CrosstalkCoefficient(geometryFactor, delay, riseTime);
    form::WriteResult(Edit205, "%.5f dB", CrosstalkDb(coefficient));
    form::WriteResult(Edit207, "%.5f Volts", coefficient * voltage);
}

}  // namespace calc
