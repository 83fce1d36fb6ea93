#pragma once

#include "app/calculator_page.hpp"
#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 5: mechanical reference. A wire gauge look-up (diameter, resistance, chassis-wiring and
// power-transmission ampacity) beside three fixed charts: number and letter drills, and the
// screw threads of the current unit system.
class MechanicalPage : public app::Page {
public:
    explicit MechanicalPage(app::MainWindow& form);
    void Solve() override { SolveMechanical(); }
    app::PageDeclarations Declarations() override;
    void UnitSystemChanged() override;
    void SolveMechanical();

    // The diameter of the last gauge looked up, in inches (Imperial) or millimetres (Metric).
    double wireDiameter() const { return wireDiameter_; }

    form::GroupBox& pageBox = groupBox();

    KX_CONTROL(form::GroupBox, wireGaugeBox, "GroupBox12", pageBox);
    KX_CONTROL(form::Label, gaugeCaption, "Label74", wireGaugeBox);
    KX_CONTROL(form::ComboBox, gaugeList, "ComboBox3", wireGaugeBox);
    KX_ROW(wireGaugeBox, diameterCaption, "Label75", diameter, "Edit41");
    KX_ROW(wireGaugeBox, resistanceCaption, "Label200", resistance, "Edit95");
    KX_ROW(wireGaugeBox, chassisAmpsCaption, "Label201", chassisAmps, "Edit102");
    KX_ROW(wireGaugeBox, powerTransmissionAmpsCaption, "Label99", powerTransmissionAmps, "Edit141");

    KX_CONTROL(form::GroupBox, drillChartBox, "GroupBox14", pageBox);
    KX_CONTROL(form::Label, drillNumberHeading, "Label202", drillChartBox);
    KX_CONTROL(form::Label, drillInchesHeading, "Label203", drillChartBox);
    KX_CONTROL(form::Label, drillMmHeading, "Label204", drillChartBox);
    KX_CONTROL(form::Memo, drillChart, "Memo1", drillChartBox);

    KX_CONTROL(form::GroupBox, imperialThreadBox, "GroupBox19", pageBox);
    KX_CONTROL(form::Label, imperialSizeHeading, "Label205", imperialThreadBox);
    KX_CONTROL(form::Label, imperialClassHeading, "Label206", imperialThreadBox);
    KX_CONTROL(form::Label, majorDiameterHeading, "Label217", imperialThreadBox);
    KX_CONTROL(form::Label, majorBasicHeading, "Label209", imperialThreadBox);
    KX_CONTROL(form::Label, majorMaxHeading, "Label207", imperialThreadBox);
    KX_CONTROL(form::Label, majorMinHeading, "Label208", imperialThreadBox);
    KX_CONTROL(form::Label, pitchDiameterHeading, "Label218", imperialThreadBox);
    KX_CONTROL(form::Label, pitchBasicHeading, "Label213", imperialThreadBox);
    KX_CONTROL(form::Label, pitchMaxHeading, "Label214", imperialThreadBox);
    KX_CONTROL(form::Label, pitchMinHeading, "Label215", imperialThreadBox);
    KX_CONTROL(form::Label, minorDiameterHeading, "Label219", imperialThreadBox);
    KX_CONTROL(form::Label, minorMaxHeading, "Label216", imperialThreadBox);
    KX_CONTROL(form::Memo, imperialThreadChart, "Memo2", imperialThreadBox);

    KX_CONTROL(form::GroupBox, metricThreadBox, "GroupBox46", pageBox);
    KX_CONTROL(form::Label, metricSizeHeading, "Label296", metricThreadBox);
    KX_CONTROL(form::Label, outsideDiameterHeading, "Label300", metricThreadBox);
    KX_CONTROL(form::Label, outsideMetricHeading, "Label298", metricThreadBox);
    KX_CONTROL(form::Label, outsideImperialHeading, "Label299", metricThreadBox);
    KX_CONTROL(form::Memo, metricThreadChart, "Memo4", metricThreadBox);

private:
    // Kept between solves with the unit system it is in, so that a solve with no gauge chosen
    // (or one that runs half-way through a unit switch) still uses the right figure.
    double wireDiameter_ = 0;
    UnitSystem wireDiameterUnits_ = UnitSystem::Imperial;
    void BringWireDiameterToUnits();
};

}  // namespace calc
