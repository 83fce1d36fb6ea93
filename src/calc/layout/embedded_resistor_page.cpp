#include "calc/layout/embedded_resistor_page.hpp"

#include <array>

#include "app/main_window.hpp"
#include "calc/layout/embedded_resistors.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using form::Color;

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
    const auto annular = [this] { return resistorType.itemIndex() == kAnnular; };
    const auto holdsWidth = [this] { return resistorType.itemIndex() == 0 || resistorType.itemIndex() == 1; };
    return {
        .units = {.convertedFields = {{.field = &lengthOrInsideDiameter, .order = 290, .metricOrder = 345},
                                      {&widthOrTarget, 370, app::UnitConversion::Length, holdsWidth}},
                  .unitTexts = {{&lengthOrInsideDiameterUnit, "mils", "mm"},
                                {&widthOrTargetUnit, "mils", "mm",
                                 [annular]() -> const char* { return annular() ? "Ohms" : nullptr; }}}},
    };
}

EmbeddedResistorPage::EmbeddedResistorPage(app::MainWindow& form) : Page(form, app::CalculatorPage::EmbeddedResistors) {
    resistorType.setCaption(" PTF Embedded Type  ");
    resistorType.setHint("Select the type of embedded resistor.");
    resistorType.setItems({"Additive screened process", "Subtractive copper nickel", "Embedded Annular Resistor"});

    InputRow(sheetResistanceCaption, "Resistance/Sq.", sheetResistance, "25",
             "Enter the resistive value of the material per square inch.");
    InputRow(lengthOrInsideDiameterCaption, "Length (L)", lengthOrInsideDiameter, "100",
             "Enter the length of the resistive material.", lengthOrInsideDiameterUnit, form.metric() ? "mm" : "mils");
    InputRow(widthOrTargetCaption, "Width (W)", widthOrTarget, "50", kWidthHint, widthOrTargetUnit,
             form.metric() ? "mm" : "mils");
    ResultRow(areaCaption, "Resistor Area", area, "Total embedded resistor area.");
    ResultRow(ringThicknessCaption, "Power", ringThickness, "Power dissipation of embedded resistor.");
    ResultRow(ohmsOrOuterDiameterCaption, "Ohms", ohmsOrOuterDiameter, "Resistance value per given dimensions.");

    additivePicture.setPicture("embedded_resistor_additive");
    subtractivePicture.setPicture("embedded_resistor_subtractive");
    annularPicture.setPicture("embedded_resistor_annular");

    contactSwatch.setFontColor(Color::ContactBlue);
    contactLegend.setCaption("Copper contact area");
    overlapSwatch.setFontColor(Color::OverlapBrown);
    resistorSwatch.setFontColor(Color::ResistorGray);
    resistorLegend.setCaption("Resistor");
    contactSwatch.setTop(LegendRowTop(0) + kSwatchOffset);
    contactLegend.setTop(LegendRowTop(0));
    overlapSwatch.setTop(LegendRowTop(1) + kSwatchOffset);
    overlapLegend.setTop(LegendRowTop(1));
    standardNote.setCaption("Refer to IPC-2316 for more information on embedded resistors");

    // The form's item, laid out as a click lays it out, before the click is wired.
    resistorType.setItemIndex(0);
    ShowType();
    resistorType.onClick = [this] { ResistorTypeClicked(); };
    for (form::Edit* field : {&sheetResistance, &lengthOrInsideDiameter, &widthOrTarget}) form.SolveOnEnter(*field);
}

void EmbeddedResistorPage::ShowWidthUnit() {
    const bool ohms = annular();
    widthOrTargetUnit.setText(ohms ? "Ohms" : form_.metric() ? "mm" : "mils");
    // Only the width is the page's: the view keeps the box where the window's layout puts it.
    widthOrTargetUnit.setBounds({0, 0, ohms ? kOhmsUnitWidth : kLengthUnitWidth, 0});
}

void EmbeddedResistorPage::ShowType() {
    const int type = resistorType.itemIndex();
    const bool ring = type == kAnnular;

    additivePicture.setVisible(type == 0);
    subtractivePicture.setVisible(type == 1);
    annularPicture.setVisible(ring);
    overlapSwatch.setVisible(!ring);
    overlapLegend.setVisible(!ring);
    if (!ring) overlapLegend.setCaption(kOverlapLegend[static_cast<size_t>(type == 1)]);
    const int resistorRow = ring ? 1 : 2;
    resistorSwatch.setTop(LegendRowTop(resistorRow) + kSwatchOffset);
    resistorLegend.setTop(LegendRowTop(resistorRow));

    ringThickness.setVisible(ring);
    ringThicknessCaption.setVisible(ring);
    ringThicknessCaption.setCaption(ring ? "Resistor Thickness" : "Power");
    lengthOrInsideDiameterCaption.setCaption(ring ? "Inside Diameter" : "Length (L)");
    widthOrTargetCaption.setCaption(ring ? "Target Resistance" : "Width (W)");
    ohmsOrOuterDiameterCaption.setCaption(ring ? "Outer Diameter" : "Ohms");
    widthOrTarget.setHint(ring ? kTargetHint : kWidthHint);
    ShowWidthUnit();
}

void EmbeddedResistorPage::ResistorTypeClicked() {
    ShowType();
    if (annular()) {
        // The same via in either unit system: 20 mils, or 0.508 mm.
        form_.WriteDefault(lengthOrInsideDiameter, form_.metric() ? kInsideDiameterMm : kInsideDiameterMils);
        form_.WriteDefault(widthOrTarget, kTargetOhms);
    }
    form_.RunSolveCycle();
}

// Nothing is checked: a resistor that cannot exist (no width, a sheet resistance of zero or
// below, an exponent beyond the doubles) shows "Error" in the results it has no value for.
void EmbeddedResistorPage::SolveEmbeddedResistor() {
    const bool metric = form_.metric();
    const UnitSystem units = form_.unitSystem();
    const double ohmsPerSquare = form_.Read(sheetResistance);
    const double first = form_.Read(lengthOrInsideDiameter);
    const double second = form_.Read(widthOrTarget);

    if (!annular()) {
        const layout::RectangularResistor resistor =
            layout::RectangularResistorValue(ohmsPerSquare, first, second, units);
        form::WriteResult(ohmsOrOuterDiameter, "%.3f Ohms", resistor.ohms);
        form::WriteResult(area, metric ? "%.3f Sq.mm" : "%.2f Sq.mils", resistor.area);
        return;
    }
    const layout::AnnularResistor ring = layout::AnnularResistorForTarget(ohmsPerSquare, first, second);
    form::WriteResult(ohmsOrOuterDiameter, metric ? "%.3f mm" : "%.3f mils", ring.outerDiameter);
    form::WriteResult(ringThickness, metric ? "%.3f mm" : "%.3f mils", ring.thickness);
    form::WriteResult(area, metric ? "%.2f Sq.mm" : "%.1f Sq.mils", ring.area);
}

}  // namespace calc
