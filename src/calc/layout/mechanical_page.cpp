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

layout::LayoutUnits LayoutUnitsOf(app::UnitSystem units) {
    return units == app::UnitSystem::Metric ? layout::LayoutUnits::Metric : layout::LayoutUnits::Imperial;
}

}  // namespace

// What the page tells the unit switch: one screw thread chart shows per unit system.
app::PageDeclarations MechanicalPage::Declarations() {
    return {
        .units = {.unitTexts = {{&Label200, "Ohms per 1000'", "Ohms per km"}},
                  .shownIn = {{&GroupBox19, app::UnitSystem::Imperial}, {&GroupBox46, app::UnitSystem::Metric}}},
    };
}

MechanicalPage::MechanicalPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::MechanicalInformation) {
    GroupBox12.setCaption(" Wire Gauge ");
    Label74.setCaption("AWG");
    for (const layout::WireGauge& row : layout::kWireGauges) ComboBox3.addItem(std::string(row.gauge));
    // A list a user can only pick from, with its first gauge chosen: the results always belong
    // to the gauge the list shows.
    ComboBox3.setItemIndex(0);
    ComboBox3.setHint("Select the wire gauge.");
    ComboBox3.setFontColor(form::Color::Navy);
    ComboBox3.onChange = [&form] { form.Button1Click(); };
    ResultRow(Label75, "Diameter", Edit41, "Diameter of selected wire.");
    // The resistance caption the unit switch gives each system, from the start: a switch there
    // and back leaves the page as it found it.
    // The window starts with the long caption; the unit switch writes "Ohms per 1000'" or "Ohms per km".
    ResultRow(Label200, form.metric() ? "Ohms per km" : "Ohms per 1000 feet", Edit95, "Resistance of selected wire.");
    ResultRow(Label201, "Max amps for wiring", Edit102, "Maximum estimated amps for chassis wiring of selected wire.");
    ResultRow(Label99, "Max amps, power tx", Edit141,
              "Maximum amps for power transmission. 700circular mils per amp rule.");

    GroupBox14.setCaption(" Drill Chart ");
    Label202.setCaption("Drill #");
    Label203.setCaption("Dia(Inches)");
    Label204.setCaption("Dia(mm)");
    Chart(Memo1, Lines(layout::kDrillChart), "Drill chart / Diameter of drills.", false);

    GroupBox19.setCaption(" Imperial Screw Thread Sizes ");
    Label205.setCaption("Size");
    Label206.setCaption("Class");
    Label217.setCaption("Major Diameter");
    Label209.setCaption("Basic");
    Label207.setCaption("Max");
    Label208.setCaption("Min");
    Label218.setCaption("Pitch Diameter");
    Label213.setCaption("Basic");
    Label214.setCaption("Max");
    Label215.setCaption("Min");
    Label219.setCaption("Minor Diameter");
    Label216.setCaption("Max");
    Chart(Memo2, Lines(layout::kImperialThreadChart), "Imperial screw thread size chart.", true);

    GroupBox46.setCaption(" Metric Screw Thread Sizes ");
    Label296.setCaption("Size");
    Label300.setCaption("Outside Diameter");
    Label298.setCaption("Metric");
    Label299.setCaption("Imperial");
    Chart(Memo4, Lines(layout::kMetricThreadChart), "Metric screw thread size chart.", true);

    // One thread chart per unit system, in the same place; the unit switch swaps them.
    GroupBox19.setVisible(!form.metric());
    GroupBox46.setVisible(form.metric());
    wireDiameterUnits_ = form.unitSystem();
}

// The held diameter follows the unit system, so that a solve with no gauge chosen reads the
// power-transmission figure of the same wire in the new units.
void MechanicalPage::BringWireDiameterToUnits() {
    const app::UnitSystem units = form_.unitSystem();
    if (units == wireDiameterUnits_) return;
    wireDiameter_ = units == app::UnitSystem::Metric ? wireDiameter_ * kMmPerInch : wireDiameter_ * kInchesPerMm;
    wireDiameterUnits_ = units;
}

void MechanicalPage::UnitSystemChanged() { BringWireDiameterToUnits(); }

void MechanicalPage::SolveMechanical() {
    BringWireDiameterToUnits();
    const bool metric = form_.metric();

    const int item = ComboBox3.itemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(layout::kWireGauges))) {
        const layout::WireGauge& row = layout::kWireGauges[item];
        wireDiameter_ = metric ? row.diameterMm : row.diameterInches;
        form::WriteResult(Edit41, metric ? "%0.4f mm" : "%0.4f Inches", wireDiameter_);
        Edit95.setText(Stored(metric ? row.ohmsPerKm : row.ohmsPer1000Feet, " Ohms"));
        Edit102.setText(Stored(row.chassisWiringAmps, " Amps"));
    }

    const double mils = layout::WireDiameterMils(wireDiameter_, LayoutUnitsOf(form_.unitSystem()));
    form::WriteResult(Edit141, "%0.3f Amps", layout::PowerTransmissionAmps(mils));
}

}  // namespace calc
