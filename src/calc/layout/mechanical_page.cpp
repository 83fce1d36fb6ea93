#include "calc/layout/mechanical_page.hpp"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.hpp"
#include "calc/layout/drill_chart.hpp"
#include "calc/layout/thread_charts.hpp"
#include "calc/layout/wire_gauges.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

template <std::size_t N>
std::vector<std::string> Lines(const std::string_view (&chart)[N]) {
    return {std::begin(chart), std::end(chart)};
}

// A chart pane: fixed lines in a fixed-pitch font, read-only, scrolled by the user.
void Chart(form::Memo& pane, std::vector<std::string> lines, std::string hint, bool wordWrap) {
    pane.setLines(std::move(lines));
    pane.setHint(std::move(hint));
    pane.setFixedPitch(true);
    pane.setWordWrap(wordWrap);
    pane.setFontColor(form::Color::Navy);
}

// The table's resistance and ampacity figures, shown as they stand whatever the user's separator.
std::string Stored(double value, const char* unit) {
    return form::FormatGeneral(value, form::DecimalStyle::Point()) + unit;
}

}  // namespace

// What the page tells the unit switch: one screw thread chart shows per unit system.
app::PageDeclarations MechanicalPage::Declarations() {
    return {
        .units = {.unitTexts = {{&resistanceCaption, "Ohms per 1000'", "Ohms per km"}},
                  .shownIn = {{&imperialThreadBox, UnitSystem::Imperial}, {&metricThreadBox, UnitSystem::Metric}}},
    };
}

MechanicalPage::MechanicalPage(app::MainWindow& form) : Page(form, app::CalculatorPage::MechanicalInformation) {
    wireGaugeBox.setCaption(" Wire Gauge ");
    gaugeCaption.setCaption("AWG");
    for (const layout::WireGauge& row : layout::kWireGauges) gaugeList.addItem(std::string(row.gauge));
    // A list a user can only pick from, with its first gauge chosen: the results always belong
    // to the gauge the list shows.
    gaugeList.setItemIndex(0);
    gaugeList.setHint("Select the wire gauge.");
    gaugeList.setFontColor(form::Color::Navy);
    gaugeList.onChange = [&form] { form.RunSolveCycle(); };
    ResultRow(diameterCaption, "Diameter", diameter, "Diameter of selected wire.");
    // The resistance caption the unit switch gives each system, from the start: a switch there
    // and back leaves the page as it found it.
    // The window starts with the long caption; the unit switch writes "Ohms per 1000'" or "Ohms per km".
    ResultRow(resistanceCaption, form.metric() ? "Ohms per km" : "Ohms per 1000 feet", resistance,
              "Resistance of selected wire.");
    ResultRow(chassisAmpsCaption, "Max amps for wiring", chassisAmps,
              "Maximum estimated amps for chassis wiring of selected wire.");
    ResultRow(powerTransmissionAmpsCaption, "Max amps, power tx", powerTransmissionAmps,
              "Maximum amps for power transmission. 700circular mils per amp rule.");

    drillChartBox.setCaption(" Drill Chart ");
    drillNumberHeading.setCaption("Drill #");
    drillInchesHeading.setCaption("Dia(Inches)");
    drillMmHeading.setCaption("Dia(mm)");
    Chart(drillChart, Lines(layout::kDrillChart), "Drill chart / Diameter of drills.", false);

    imperialThreadBox.setCaption(" Imperial Screw Thread Sizes ");
    imperialSizeHeading.setCaption("Size");
    imperialClassHeading.setCaption("Class");
    majorDiameterHeading.setCaption("Major Diameter");
    majorBasicHeading.setCaption("Basic");
    majorMaxHeading.setCaption("Max");
    majorMinHeading.setCaption("Min");
    pitchDiameterHeading.setCaption("Pitch Diameter");
    pitchBasicHeading.setCaption("Basic");
    pitchMaxHeading.setCaption("Max");
    pitchMinHeading.setCaption("Min");
    minorDiameterHeading.setCaption("Minor Diameter");
    minorMaxHeading.setCaption("Max");
    Chart(imperialThreadChart, Lines(layout::kImperialThreadChart), "Imperial screw thread size chart.", true);

    metricThreadBox.setCaption(" Metric Screw Thread Sizes ");
    metricSizeHeading.setCaption("Size");
    outsideDiameterHeading.setCaption("Outside Diameter");
    outsideMetricHeading.setCaption("Metric");
    outsideImperialHeading.setCaption("Imperial");
    Chart(metricThreadChart, Lines(layout::kMetricThreadChart), "Metric screw thread size chart.", true);

    // One thread chart per unit system, in the same place; the unit switch swaps them.
    imperialThreadBox.setVisible(!form.metric());
    metricThreadBox.setVisible(form.metric());
    wireDiameterUnits_ = form.unitSystem();
}

// The held diameter follows the unit system, so that a solve with no gauge chosen reads the
// power-transmission figure of the same wire in the new units.
void MechanicalPage::BringWireDiameterToUnits() {
    const UnitSystem units = form_.unitSystem();
    if (units == wireDiameterUnits_) return;
    wireDiameter_ = units == UnitSystem::Metric ? wireDiameter_ * kMmPerInch : wireDiameter_ * kInchesPerMm;
    wireDiameterUnits_ = units;
}

void MechanicalPage::UnitSystemChanged() { BringWireDiameterToUnits(); }

void MechanicalPage::SolveMechanical() {
    BringWireDiameterToUnits();
    const bool metric = form_.metric();

    const int item = gaugeList.itemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(layout::kWireGauges))) {
        const layout::WireGauge& row = layout::kWireGauges[item];
        wireDiameter_ = metric ? row.diameterMm : row.diameterInches;
        form::WriteResult(diameter, metric ? "%0.4f mm" : "%0.4f Inches", wireDiameter_);
        resistance.setText(Stored(metric ? row.ohmsPerKm : row.ohmsPer1000Feet, " Ohms"));
        chassisAmps.setText(Stored(row.chassisWiringAmps, " Amps"));
    }

    const double mils = layout::WireDiameterMils(wireDiameter_, form_.unitSystem());
    form::WriteResult(powerTransmissionAmps, "%0.3f Amps", layout::PowerTransmissionAmps(mils));
}

}  // namespace calc
