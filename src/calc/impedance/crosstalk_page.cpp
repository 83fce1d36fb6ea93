/*
 * Shows the crosstalk coefficient in dB and the coupled voltage for two conductors, either over
 * one plane or between two planes. StructureChanged swaps the picture and shows the H1 and H2 rows
 * only for stripline. SolveCrosstalk reads every field, converts the lengths to inches and, for
 * stripline, forces H above H1 and H2. It then computes the geometry factor, the section delay,
 * the coefficient and its dB value in that order.
 */
#include "calc/impedance/crosstalk_page.hpp"

#include "app/main_window.hpp"
#include "calc/er_input.hpp"
#include "calc/impedance/crosstalk.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations CrosstalkPage::Declarations() {
    // The list items are ordered to match CrosstalkLayer's values, Microstrip 0 and Stripline 1,
    // which both StructureChanged and SolveCrosstalk compare the item index against.
    return {
        .structureList = {" Conductor Layer ", {"Microstrip", "Stripline"}, 0},
        .activation = {.enables = {.material = true, .materialCaption = true, .er = true, .structureList = true}},
        .units = {.convertedFields = {{&coupledLength, 300},
                                      {&height, 310},
                                      {&firstHeight, 320},
                                      {&secondHeight, 330},
                                      {&spacing, 340}},
                  .unitTexts = {{&coupledLengthUnit, "mils", "mm"},
                                {&heightUnit, "mils", "mm"},
                                {&firstHeightUnit, "mils", "mm"},
                                {&secondHeightUnit, "mils", "mm"},
                                {&spacingUnit, "mils", "mm"}}},
    };
}

// Starts in the microstrip layout, matching list item 0: the stripline picture and the H1 and H2
// rows are hidden.
CrosstalkPage::CrosstalkPage(app::MainWindow& form) : Page(form, app::CalculatorPage::CrosstalkCalculator) {
    InputRow(riseTimeCaption, "Signal Rise Time", riseTime, "1", "Enter the signal rise time in nano seconds.",
             riseTimeUnit, "ns");
    InputRow(voltageCaption, "Signal Voltage", voltage, "5", "Enter the signal voltage.", voltageUnit, "V");
    InputRow(coupledLengthCaption, "Coupled Length", coupledLength, "250",
             "Enter the total length of coupling between the adjacent conductors.", coupledLengthUnit, "mils");
    InputRow(heightCaption, "Conductor Height (H)", height, "30", "Enter the conductor distance from the plane.",
             heightUnit, "mils");
    InputRow(firstHeightCaption, "Conductor Height (H1)", firstHeight, "20",
             "Enter the first conductor's distance from the plane.", firstHeightUnit, "mils");
    InputRow(secondHeightCaption, "Conductor Height (H2)", secondHeight, "10",
             "Enter the second conductor's distance from the plane.", secondHeightUnit, "mils");
    InputRow(spacingCaption, "Conductor Spacing (S)", spacing, "10", "Enter the spacing between the conductors.",
             spacingUnit, "mils");
    ResultRow(coefficientCaption, "Crosstalk Coefficient", coefficient,
              "Crosstalk coefficient per the given input data in dB.");
    ResultRow(coupledVoltageCaption, "Coupled Voltage", coupledVoltage, "Coupled voltage per the given input data.");
    microstripPicture.setPicture("crosstalk_microstrip");
    striplinePicture.setPicture("crosstalk_stripline");
    striplinePicture.setVisible(false);
    ShowStriplineHeights(false);

    for (form::Edit* field : {&riseTime, &voltage, &coupledLength, &height, &firstHeight, &secondHeight, &spacing})
        form.SolveOnEnter(*field);
}

void CrosstalkPage::StructureChanged() {
    const bool stripline = form_.structureList.itemIndex() == static_cast<int>(CrosstalkLayer::Stripline);
    microstripPicture.setVisible(!stripline);
    striplinePicture.setVisible(stripline);
    ShowStriplineHeights(stripline);
    // For stripline, H is the full distance between the planes, which StripLineCouplingFactor also
    // expects.
    height.setHint(stripline ? "Enter the total distance between the two planes."
                             : "Enter the conductor distance from the plane.");
}

void CrosstalkPage::ShowStriplineHeights(bool shown) {
    form::SetVisible(
        {&firstHeight, &firstHeightUnit, &secondHeight, &secondHeightUnit, &firstHeightCaption, &secondHeightCaption},
        shown);
}

// Converts a typed length to inches through the unit mode, for example 250 mils to 0.25 in.
double CrosstalkPage::ReadInches(const form::Edit& field) const {
    return form_.Read(field) * (form_.metric() ? kInchesPerMm : kInchesPerMil);
}

void CrosstalkPage::SolveCrosstalk() {
    // No new solve after a reset: this pass goes on with the value now in the field.
    const double er = ReadBoardEr(form_, kErFromOne, AfterErReset::ThisPassOnly).value;
    // The rise time and the voltage are read as typed, in ns and volts, with no unit conversion.
    const double riseTimeNs = form_.Read(riseTime);
    const double signalVoltage = form_.Read(voltage);
    const double lengthInches = ReadInches(coupledLength);
    double heightInches = ReadInches(height);
    const double height1Inches = ReadInches(firstHeight);
    const double height2Inches = ReadInches(secondHeight);
    const double spacingInches = ReadInches(spacing);

    // Any item index other than Stripline's is treated as microstrip.
    const bool stripline = form_.structureList.itemIndex() == static_cast<int>(CrosstalkLayer::Stripline);
    const auto layer = stripline ? CrosstalkLayer::Stripline : CrosstalkLayer::Microstrip;
    double geometryFactor = 0;
    if (layer == CrosstalkLayer::Microstrip) {
        geometryFactor = MicrostripCouplingFactor(spacingInches, heightInches);
    } else {
        // For stripline, H must exceed both H1 and H2. Otherwise the field is rewritten as H1 + H2
        // from the raw readings in the field's unit, then read again; for example, H 15, H1 20 and
        // H2 10 mils give H 30.
        if (heightInches <= height1Inches || heightInches <= height2Inches) {
            form_.ShowMessage("Conductor height (H) can't be less than others (H1 or H2)");
            form::WriteGeneral(height, form_.Read(firstHeight) + form_.Read(secondHeight), form_.decimalStyle());
            heightInches = ReadInches(height);
        }
        // With the defaults of H 30, H1 20, H2 10 and S 10 mils: a1 = a2 ≈ 0.00667 in, the squared
        // distance is 0.0002 in², and the factor is 1 / (1 + 4.5) ≈ 0.182.
        geometryFactor = StriplineCouplingFactor(spacingInches, heightInches, height1Inches, height2Inches);
    }

    const double delay = CoupledSectionDelay(lengthInches, er, layer);
    // With the microstrip defaults and Er 4: K ≈ 0.0611, giving about −24.3 dB and, at 5 V, about
    // 0.306 V coupled.
    const double crosstalk = CrosstalkCoefficient(geometryFactor, delay, riseTimeNs);
    form::WriteResult(coefficient, "%.5f dB", CrosstalkDb(crosstalk));
    form::WriteResult(coupledVoltage, "%.5f Volts", crosstalk * signalVoltage);
}

}  // namespace calc
