#include "calc/general/plane_page.hpp"

#include "app/main_window.hpp"
#include "calc/general/plane_pdn.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations PlanePage::Declarations() {
    return {
        .activation = {.enables = {.material = true, .er = true, .tg = true}},
        .units = {.convertedFields = {{&Edit228, 240, app::UnitConversion::Area}, {&Edit229, 250}},
                  .unitTexts = {{&Edit231, "Sq.In", "Sq.mm"}, {&Edit232, "mils", "mm"}}},
    };
}

PlanePage::PlanePage(app::TForm1& form)
    : Page(form, app::CalculatorPage::PlaneCalculator) {
    GroupBox44.setCaption(" Power Delivery Network Impedance ");
    GroupBox24.setCaption(" Supply Voltage ");
    InputRow(Label223, "Supply Voltage", Edit105, "5", "Enter the supply rail voltage.", Edit111, "VDC");
    GroupBox25.setCaption(" Supply Current ");
    InputRow(Label226, "Maximum Current", Edit108, "5", "Enter the maximum supply current for given rail.",
             Edit112, "Amps");
    InputRow(Label228, "Transient Percentage", Edit110,
             "50", "Enter the percentage of supply current that is considered transient.",
             Edit113, "%");
    GroupBox26.setCaption(" Supply Noise Margin ");
    InputRow(Label224, "Total Noise margin", Edit106, "5", "Enter the PDN's total noise margin.", Edit115, "%");
    InputRow(Label225, "AC Allocation of Margin", Edit107,
             "80", "Enter the percentage of total noise margin allocated to AC noise.",
             Edit114, "%");
    ResultRow(Label227, "Target PDN Impedance", Edit109, "Approximated PDN impedance per the given inputs.");

    GroupBox45.setCaption(" Plane Capacitance ");
    InputRow(Label287, "Area of plane", Edit228, "64", "Enter the area of the plane.", Edit231, "");
    InputRow(Label291, "Distance between planes", Edit229, "2", "Enter the distance between the two planes.",
             Edit232, "");
    ShowUnitTexts();
    InputRow(Label294, "Frequency", Edit234, "1", "Enter the signal frequency (if any) for Xc calculation.",
             Edit233, "MHz");
    LimitTyping({&Edit105, &Edit108, &Edit110, &Edit106, &Edit107, &Edit228, &Edit229, &Edit234});
    CheckBox4.setCaption("DC");
    ResultRow(Label292, "Total Plane Capacitance", Edit230, "Total plane capacitance per the given inputs.");
    ResultRow(Label295, "Capacitive Reactance", Edit235, "Capacitive reactance of the plane per the given inputs.");

    // A spinner step solves before the step (with the old value) and after it.
    for (form::UpDown* spinner : {&UpDown3, &UpDown4, &UpDown5}) {
        spinner->onChanging = [&form] { form.Button1Click(); };
        spinner->onClick = [&form] { form.Button1Click(); };
    }
    CheckBox4.onClick = [this] { CheckBox4Click(); };
    for (form::Edit* field : {&Edit105, &Edit108, &Edit228, &Edit229, &Edit234}) form.SolveOnEnter(*field);
}

void PlanePage::ShowUnitTexts() {
    const bool metric = form_.metric();
    Edit231.setText(metric ? "Sq.mm" : "Sq.In");
    Edit232.setText(metric ? "mm" : "mils");
}

void PlanePage::CheckBox4Click() {
    const bool dc = CheckBox4.checked();
    Label295.setVisible(!dc);
    Edit235.setVisible(!dc);
    Edit233.setVisible(!dc);
    Edit234.setEnabled(!dc);
    if (dc) {
        Edit234.setText("DC");
    } else {
        Edit234.setText("1");
        form_.Button1Click();
    }
}

void PlanePage::SolvePlane() {
    ShowUnitTexts();

    const double supplyVolts = form_.Read(Edit105);
    const double maximumCurrent = form_.Read(Edit108);
    const double noiseMargin = form_.Read(Edit106);
    const double acAllocation = form_.Read(Edit107);
    double transient = form_.Read(Edit110);
    if (transient <= 0) {
        form_.ShowMessage("Transient current percentage can't be <= 0");
        Edit110.setText("1");
        transient = 1;
    }
    form::WriteResult(Edit109, "%.5f Ohms",
                      TargetImpedance(supplyVolts, maximumCurrent, noiseMargin, acAllocation, transient));

    const double er = form_.Read(form_.Edit7);
    if (er < 1) {
        form_.ShowMessage("Minimum dielectric constant value can't be less than 1");
        form_.Edit7.setText("1");
        // The cycle run from the reset value writes every result; this pass has nothing left to do.
        form_.Button1Click();
        return;
    }

    const double area = form_.Read(Edit228);
    const double spacing = form_.Read(Edit229);
    const double capacitance =
        form_.metric() ? PlaneCapacitanceMetric(er, area, spacing) : PlaneCapacitanceImperial(er, area, spacing);
    form::WriteResult(Edit230, "%.2f pF", capacitance);

    if (!CheckBox4.checked())
        form::WriteResult(Edit235, "%.4f Ohms", PlaneReactance(form_.Read(Edit234), capacitance));
}

}  // namespace calc
