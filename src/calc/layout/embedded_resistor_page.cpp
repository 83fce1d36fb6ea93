#include "calc/layout/embedded_resistor_page.hpp"

#include <array>

#include "app/main_window.hpp"
#include "calc/layout/embedded_resistors.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using form::Color;
using layout::LayoutUnits;

constexpr int kAnnular = 2;
constexpr const char* kWidthHint = "Enter the width of the resistive material.";
constexpr const char* kTargetHint = "Enter the target resistor value in ohms.";
// What the annular type writes into the inside diameter: 20 mils, or the same in millimetres.
constexpr const char* kInsideDiameterMils = "20";
constexpr const char* kInsideDiameterMm = "0.508";
constexpr const char* kTargetOhms = "10";

// The second legend entry of each rectangular type.
constexpr std::array<const char*, 2> kOverlapLegend = {"Material overlap area", "Soldermask overlap area"};

int LegendRowTop(int row) { return EmbeddedResistorPage::kLegendTop + row * EmbeddedResistorPage::kLegendPitch; }

}  // namespace

// What the page tells the unit switch. The annular type's second input is a target resistance:
// it is not converted and its box reads "Ohms". Switching to Metric converts the length after the
// crosstalk page's inputs.
app::PageDeclarations EmbeddedResistorPage::Declarations() {
    const auto annular = [this] { return RadioGroup11.itemIndex() == kAnnular; };
    const auto holdsWidth = [this] { return RadioGroup11.itemIndex() == 0 || RadioGroup11.itemIndex() == 1; };
    return {
        .units = {.convertedFields = {{.field = &Edit157, .order = 290, .metricOrder = 345},
                                      {&Edit158, 370, app::UnitConversion::Length, holdsWidth}},
                  .unitTexts = {{&Edit164, "mils", "mm"},
                                {&Edit165, "mils", "mm", [annular]() -> const char* { return annular() ? "Ohms" : nullptr; }}}},
    };
}

EmbeddedResistorPage::EmbeddedResistorPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::EmbeddedResistors) {
    RadioGroup11.setCaption(" PTF Embedded Type  ");
    RadioGroup11.setHint("Select the type of embedded resistor.");
    RadioGroup11.setItems({"Additive screened process", "Subtractive copper nickel", "Embedded Annular Resistor"});

    InputRow(Label250, "Resistance/Sq.", Edit154, "25", "Enter the resistive value of the material per square inch.");
    InputRow(Label251, "Length (L)", Edit157, "100", "Enter the length of the resistive material.", Edit164,
             form.metric() ? "mm" : "mils");
    InputRow(Label252, "Width (W)", Edit158, "50", kWidthHint, Edit165, form.metric() ? "mm" : "mils");
    ResultRow(Label253, "Resistor Area", Edit161, "Total embedded resistor area.");
    ResultRow(Label254, "Power", Edit162, "Power dissipation of embedded resistor.");
    ResultRow(Label255, "Ohms", Edit163, "Resistance value per given dimensions.");

    Image25.setPicture("embedded_resistor_additive");
    Image26.setPicture("embedded_resistor_subtractive");
    Image27.setPicture("embedded_resistor_annular");

    Shape3.setFontColor(Color::ContactBlue);
    Label247.setCaption("Copper contact area");
    Shape4.setFontColor(Color::OverlapBrown);
    Shape5.setFontColor(Color::ResistorGray);
    Label249.setCaption("Resistor");
    Shape3.setTop(LegendRowTop(0) + kSwatchOffset);
    Label247.setTop(LegendRowTop(0));
    Shape4.setTop(LegendRowTop(1) + kSwatchOffset);
    Label248.setTop(LegendRowTop(1));
    Label256.setCaption("Refer to IPC-2316 for more information on embedded resistors");

    // The form's item, laid out as a click lays it out, before the click is wired.
    RadioGroup11.setItemIndex(0);
    ShowType();
    RadioGroup11.onClick = [this] { RadioGroup11Click(); };
    for (form::Edit* field : {&Edit154, &Edit157, &Edit158}) form.SolveOnEnter(*field);
}

void EmbeddedResistorPage::ShowWidthUnit() {
    const bool ohms = annular();
    Edit165.setText(ohms ? "Ohms" : form_.metric() ? "mm" : "mils");
    // Only the width is the page's: the view keeps the box where the window's layout puts it.
    Edit165.setBounds({0, 0, ohms ? kOhmsUnitWidth : kLengthUnitWidth, 0});
}

void EmbeddedResistorPage::ShowType() {
    const int type = RadioGroup11.itemIndex();
    const bool ring = type == kAnnular;

    Image25.setVisible(type == 0);
    Image26.setVisible(type == 1);
    Image27.setVisible(ring);
    Shape4.setVisible(!ring);
    Label248.setVisible(!ring);
    if (!ring) Label248.setCaption(kOverlapLegend[static_cast<size_t>(type == 1)]);
    const int resistorRow = ring ? 1 : 2;
    Shape5.setTop(LegendRowTop(resistorRow) + kSwatchOffset);
    Label249.setTop(LegendRowTop(resistorRow));

    Edit162.setVisible(ring);
    Label254.setVisible(ring);
    Label254.setCaption(ring ? "Resistor Thickness" : "Power");
    Label251.setCaption(ring ? "Inside Diameter" : "Length (L)");
    Label252.setCaption(ring ? "Target Resistance" : "Width (W)");
    Label255.setCaption(ring ? "Outer Diameter" : "Ohms");
    Edit158.setHint(ring ? kTargetHint : kWidthHint);
    ShowWidthUnit();
}

void EmbeddedResistorPage::RadioGroup11Click() {
    ShowType();
    if (annular()) {
        // The same via in either unit system: 20 mils, or 0.508 mm.
        form_.WriteDefault(Edit157, form_.metric() ? kInsideDiameterMm : kInsideDiameterMils);
        form_.WriteDefault(Edit158, kTargetOhms);
    }
    form_.Button1Click();
}

// Nothing is checked: a resistor that cannot exist (no width, a sheet resistance of zero or
// below, an exponent beyond the doubles) shows "Error" in the results it has no value for.
void EmbeddedResistorPage::SolveEmbeddedResistor() {
    const bool metric = form_.metric();
    const LayoutUnits units = metric ? LayoutUnits::Metric : LayoutUnits::Imperial;
    const double ohmsPerSquare = form_.Read(Edit154);
    const double first = form_.Read(Edit157);
    const double second = form_.Read(Edit158);

    if (!annular()) {
        const layout::RectangularResistor resistor =
            layout::RectangularResistorValue(ohmsPerSquare, first, second, units);
        form::WriteResult(Edit163, "%.3f Ohms", resistor.ohms);
        form::WriteResult(Edit161, metric ? "%.3f Sq.mm" : "%.2f Sq.mils", resistor.area);
        return;
    }
    const layout::AnnularResistor ring = layout::AnnularResistorForTarget(ohmsPerSquare, first, second);
    form::WriteResult(Edit163, metric ? "%.3f mm" : "%.3f mils", ring.outerDiameter);
    form::WriteResult(Edit162, metric ? "%.3f mm" : "%.3f mils", ring.thickness);
    form::WriteResult(Edit161, metric ? "%.2f Sq.mm" : "%.1f Sq.mils", ring.area);
}

}  // namespace calc
