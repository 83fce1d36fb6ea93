#include "calc/general/plane_page.hpp"

#include "app/main_window.hpp"
#include "calc/er_input.hpp"
#include "calc/general/plane_pdn.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations PlanePage::Declarations() {
    return {
        .activation = {.enables = {.material = true, .er = true, .tg = true}},
        .units = {.convertedFields = {{&planeArea, 240, app::UnitConversion::Area}, {&planeSpacing, 250}},
                  .unitTexts = {{&planeAreaUnit, "Sq.In", "Sq.mm"}, {&planeSpacingUnit, "mils", "mm"}}},
    };
}

PlanePage::PlanePage(app::MainWindow& form) : Page(form, app::CalculatorPage::PlaneCalculator) {
    pdnBox.setCaption(" Power Delivery Network Impedance ");
    supplyVoltageBox.setCaption(" Supply Voltage ");
    InputRow(supplyVoltageCaption, "Supply Voltage", supplyVoltage, "5", "Enter the supply rail voltage.",
             supplyVoltageUnit, "VDC");
    supplyCurrentBox.setCaption(" Supply Current ");
    InputRow(maximumCurrentCaption, "Maximum Current", maximumCurrent, "5",
             "Enter the maximum supply current for given rail.", maximumCurrentUnit, "Amps");
    InputRow(transientPercentCaption, "Transient Percentage", transientPercent, "50",
             "Enter the percentage of supply current that is considered transient.", transientPercentUnit, "%");
    noiseMarginBox.setCaption(" Supply Noise Margin ");
    InputRow(noiseMarginCaption, "Total Noise margin", noiseMargin, "5", "Enter the PDN's total noise margin.",
             noiseMarginUnit, "%");
    InputRow(acAllocationCaption, "AC Allocation of Margin", acAllocation, "80",
             "Enter the percentage of total noise margin allocated to AC noise.", acAllocationUnit, "%");
    ResultRow(targetImpedanceCaption, "Target PDN Impedance", targetImpedance,
              "Approximated PDN impedance per the given inputs.");

    planeCapacitanceBox.setCaption(" Plane Capacitance ");
    InputRow(planeAreaCaption, "Area of plane", planeArea, "64", "Enter the area of the plane.", planeAreaUnit, "");
    InputRow(planeSpacingCaption, "Distance between planes", planeSpacing, "2",
             "Enter the distance between the two planes.", planeSpacingUnit, "");
    ShowUnitTexts();
    InputRow(frequencyCaption, "Frequency", frequency, "1", "Enter the signal frequency (if any) for Xc calculation.",
             frequencyUnit, "MHz");
    LimitTyping({&supplyVoltage, &maximumCurrent, &transientPercent, &noiseMargin, &acAllocation, &planeArea,
                 &planeSpacing, &frequency});
    dcOnly.setCaption("DC");
    ResultRow(capacitanceCaption, "Total Plane Capacitance", capacitance,
              "Total plane capacitance per the given inputs.");
    ResultRow(reactanceCaption, "Capacitive Reactance", reactance,
              "Capacitive reactance of the plane per the given inputs.");

    // A spinner step solves before the step (with the old value) and after it.
    for (form::UpDown* spinner : {&noiseMarginSpin, &acAllocationSpin, &transientPercentSpin}) {
        spinner->onChanging = [&form] { form.RunSolveCycle(); };
        spinner->onClick = [&form] { form.RunSolveCycle(); };
    }
    dcOnly.onClick = [this] { DcOnlyClicked(); };
    for (form::Edit* field : {&supplyVoltage, &maximumCurrent, &planeArea, &planeSpacing, &frequency})
        form.SolveOnEnter(*field);
}

void PlanePage::ShowUnitTexts() {
    const bool metric = form_.metric();
    planeAreaUnit.setText(metric ? "Sq.mm" : "Sq.In");
    planeSpacingUnit.setText(metric ? "mm" : "mils");
}

void PlanePage::DcOnlyClicked() {
    const bool dc = dcOnly.checked();
    reactanceCaption.setVisible(!dc);
    reactance.setVisible(!dc);
    frequencyUnit.setVisible(!dc);
    frequency.setEnabled(!dc);
    if (dc) {
        frequency.setText("DC");
    } else {
        frequency.setText("1");
        form_.RunSolveCycle();
    }
}

void PlanePage::SolvePlane() {
    ShowUnitTexts();

    const double volts = form_.Read(supplyVoltage);
    const double amps = form_.Read(maximumCurrent);
    const double marginPercent = form_.Read(noiseMargin);
    const double acPercent = form_.Read(acAllocation);
    double transientShare = form_.Read(transientPercent);
    if (transientShare <= 0) {
        form_.ShowMessage("Transient current percentage can't be <= 0");
        transientPercent.setText("1");
        transientShare = 1;
    }
    form::WriteResult(targetImpedance, "%.5f Ohms",
                      TargetImpedance(volts, amps, marginPercent, acPercent, transientShare));

    const ErReading board = ReadBoardEr(form_, kErFromOne, AfterErReset::SolveAgain);
    // The cycle run from the reset value writes every result; this pass has nothing left to do.
    if (board.reset) return;
    const double er = board.value;

    const double area = form_.Read(planeArea);
    const double spacing = form_.Read(planeSpacing);
    const double picofarads =
        form_.metric() ? PlaneCapacitanceMetric(er, area, spacing) : PlaneCapacitanceImperial(er, area, spacing);
    form::WriteResult(capacitance, "%.2f pF", picofarads);

    if (!dcOnly.checked()) form::WriteResult(reactance, "%.4f Ohms", PlaneReactance(form_.Read(frequency), picofarads));
}

}  // namespace calc
