#include "calc/general/plane_page.hpp"

#include "app/main_window.hpp"
#include "calc/general/plane_pdn.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

PlanePage::PlanePage(app::TForm1& form)
    : Page(form, app::CalculatorPage::PlaneCalculator),
      GroupBox23(groupBox()),
      GroupBox44(form, "GroupBox44", &GroupBox23),
      GroupBox24(form, "GroupBox24", &GroupBox44),
      Label223(form, "Label223", &GroupBox24),
      Edit105(form, "Edit105", &GroupBox24),
      Edit111(form, "Edit111", &GroupBox24),
      GroupBox25(form, "GroupBox25", &GroupBox44),
      Label226(form, "Label226", &GroupBox25),
      Edit108(form, "Edit108", &GroupBox25),
      Edit112(form, "Edit112", &GroupBox25),
      Label228(form, "Label228", &GroupBox25),
      Edit110(form, "Edit110", &GroupBox25),
      UpDown5(form, "UpDown5", &GroupBox25, &Edit110, 1, 100, 50),
      Edit113(form, "Edit113", &GroupBox25),
      GroupBox26(form, "GroupBox26", &GroupBox44),
      Label224(form, "Label224", &GroupBox26),
      Edit106(form, "Edit106", &GroupBox26),
      UpDown3(form, "UpDown3", &GroupBox26, &Edit106, 0, 100, 5),
      Edit115(form, "Edit115", &GroupBox26),
      Label225(form, "Label225", &GroupBox26),
      Edit107(form, "Edit107", &GroupBox26),
      UpDown4(form, "UpDown4", &GroupBox26, &Edit107, 0, 100, 80),
      Edit114(form, "Edit114", &GroupBox26),
      Label227(form, "Label227", &GroupBox44),
      Edit109(form, "Edit109", &GroupBox44),
      GroupBox45(form, "GroupBox45", &GroupBox23),
      Label287(form, "Label287", &GroupBox45),
      Edit228(form, "Edit228", &GroupBox45),
      Edit231(form, "Edit231", &GroupBox45),
      Label291(form, "Label291", &GroupBox45),
      Edit229(form, "Edit229", &GroupBox45),
      Edit232(form, "Edit232", &GroupBox45),
      Label294(form, "Label294", &GroupBox45),
      Edit234(form, "Edit234", &GroupBox45),
      Edit233(form, "Edit233", &GroupBox45),
      CheckBox4(form, "CheckBox4", &GroupBox45),
      Label292(form, "Label292", &GroupBox45),
      Edit230(form, "Edit230", &GroupBox45),
      Label295(form, "Label295", &GroupBox45),
      Edit235(form, "Edit235", &GroupBox45) {
    GroupBox44.setCaption(" Power Delivery Network Impedance ");
    GroupBox24.setCaption(" Supply Voltage ");
    Input(Label223, "Supply Voltage", Edit105, "5", "Enter the supply rail voltage.");
    UnitBox(Edit111, "VDC");
    GroupBox25.setCaption(" Supply Current ");
    Input(Label226, "Maximum Current", Edit108, "5", "Enter the maximum supply current for given rail.");
    UnitBox(Edit112, "Amps");
    Input(Label228, "Transient Percentage", Edit110, "50",
          "Enter the percentage of supply current that is considered transient.");
    UnitBox(Edit113, "%");
    GroupBox26.setCaption(" Supply Noise Margin ");
    Input(Label224, "Total Noise margin", Edit106, "5", "Enter the PDN's total noise margin.");
    UnitBox(Edit115, "%");
    Input(Label225, "AC Allocation of Margin", Edit107, "80",
          "Enter the percentage of total noise margin allocated to AC noise.");
    UnitBox(Edit114, "%");
    Result(Label227, "Target PDN Impedance", Edit109, "Approximated PDN impedance per the given inputs.");

    GroupBox45.setCaption(" Plane Capacitance ");
    Input(Label287, "Area of plane", Edit228, "64", "Enter the area of the plane.");
    Input(Label291, "Distance between planes", Edit229, "2", "Enter the distance between the two planes.");
    UnitBox(Edit231, "");
    UnitBox(Edit232, "");
    ShowUnitTexts();
    Input(Label294, "Frequency", Edit234, "1", "Enter the signal frequency (if any) for Xc calculation.");
    UnitBox(Edit233, "MHz");
    CheckBox4.setCaption("DC");
    Result(Label292, "Total Plane Capacitance", Edit230, "Total plane capacitance per the given inputs.");
    Result(Label295, "Capacitive Reactance", Edit235, "Capacitive reactance of the plane per the given inputs.");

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
