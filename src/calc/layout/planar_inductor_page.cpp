#include "calc/layout/planar_inductor_page.hpp"

#include <algorithm>
#include <string>

#include "app/main_window.hpp"
#include "calc/layout/planar_inductors.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/decimal.hpp"
#include "form/dispatch.hpp"
#include "form/errors.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using layout::InductorGeometry;
using layout::SpiralStatus;

constexpr const char* kInnerDiameterTooSmall = "Inner diameter too small";
constexpr const char* kWidthNotPositive = "Conductor width must be greater than 0";
constexpr const char* kInnerNotInsideOuter = "Inner diameter must be smaller than the outer diameter";

// Mils and micrometres stand as inches and millimetres: 25.4 one way, 1/25.4 the other (the
// latter is the double nearest the program's extended-precision 0.039370078740157482516).
constexpr double kMicrometresPerMil = kMmPerInch;
constexpr double kMilsPerMicrometreBack = kInchesPerMm;

InductorGeometry GeometryOf(int item) {
    return static_cast<InductorGeometry>(std::clamp(item, 0, static_cast<int>(InductorGeometry::Circular)));
}

}  // namespace

// What the page tells page activation and the unit switch. The page reads its dimensions with a
// comma or a point, whatever the user's separator; the switch reads them the same way.
app::PageDeclarations PlanarInductorPage::Declarations() {
    const auto micrometres = [](form::Edit& field, int order) {
        return app::ConvertedField{&field, order, app::UnitConversion::ThinLength, nullptr,
                                   app::Spelling::CommaOrPoint};
    };
    return {
        .structureList = {" Inductor Geometry ", {"Square", "Hexagonal", "Octagonal", "Circular"}, 0, true},
        .activation = {.enables = {.structureList = true}},
        .units = {.convertedFields = {micrometres(width, 260), micrometres(spacing, 270),
                                      micrometres(outerDiameter, 280)},
                  .unitTexts = {{&widthUnit, "mils", "um"},
                                {&spacingUnit, "mils", "um"},
                                {&outerDiameterUnit, "mils", "um"},
                                {&innerDiameterUnit, "mils", "um"}}},
    };
}

PlanarInductorPage::PlanarInductorPage(app::MainWindow& form) : Page(form, app::CalculatorPage::PlanarInductors) {
    InputRow(turnsCaption, "Turns (n)", turns, "5", "Enter the number of turns that comprise the planar inductor.");
    InputRow(widthCaption, "Conductor Width (w)", width, "10", "Enter the conductor width of the planar inductor.",
             widthUnit, "mils");
    InputRow(spacingCaption, "Conductor Spacing (s)", spacing, "10",
             "Enter the conductor spacing within the planar inductor.", spacingUnit, "mils");
    InputRow(outerDiameterCaption, "Outer Diameter (dout)", outerDiameter, "350",
             "Enter the outer diameter of the planar inductor.", outerDiameterUnit, "mils");
    ResultRow(innerDiameterCaption, "Inner Diameter", innerDiameter,
              "Calculated inner diameter of the planar inductor.", innerDiameterUnit, "mils");
    ResultRow(fillFactorCaption, "Fill Factor", fillFactor, "Calculated fill factor of the planar inductor.");
    ResultRow(inductanceCaption, "Inductance", inductance, "Calculated inductance of the planar inductor.",
              inductanceUnit, "nH");

    squarePicture.setPicture("planar_square");
    hexagonalPicture.setPicture("planar_hexagonal");
    octagonalPicture.setPicture("planar_octagonal");
    circularPicture.setPicture("planar_circular");
    form::SetVisible({&hexagonalPicture, &octagonalPicture, &circularPicture}, false);
    expressionPicture.setPicture("planar_wheeler_expression");
    // The link's address and its red hover belong to the program's link commands.
    paperLink.setCaption("Planar Inductances");
    paperLink.setFontColor(form::Color::Blue);

    for (form::Edit* field : {&turns, &width, &spacing, &outerDiameter}) form.SolveOnEnter(*field);
}

void PlanarInductorPage::StructureChanged() {
    const InductorGeometry shown = GeometryOf(form_.structureList.itemIndex());
    squarePicture.setVisible(shown == InductorGeometry::Square);
    hexagonalPicture.setVisible(shown == InductorGeometry::Hexagonal);
    octagonalPicture.setVisible(shown == InductorGeometry::Octagonal);
    circularPicture.setVisible(shown == InductorGeometry::Circular);
}

// The spiral's fields have always taken "2,5" and "2.5" alike, whatever the user's separator;
// a separator that is neither (which the unit switch writes) is read as well. The reading does
// not depend on the process locale.
double PlanarInductorPage::ReadCommaOrPoint(const form::Edit& field) const {
    double value = 0;
    if (form::TryReadCommaOrPoint(field.text(), value)) return value;
    if (form::TryReadNumber(field.text(), form_.decimalStyle(), value)) return value;
    throw form::ConversionError("'" + field.text() + "' is not a valid floating point value");
}

void PlanarInductorPage::Report(const char* message) {
    const unsigned long long action = form::UserActionNumber();
    if (action == reportedAction_) return;
    reportedAction_ = action;
    form_.ShowMessage(message);
}

void PlanarInductorPage::SolvePlanarInductor() {
    const InductorGeometry geometry = GeometryOf(form_.structureList.itemIndex());
    const double turnCount = ReadCommaOrPoint(turns);
    const double micrometresPerUnit = form_.metric() ? 1 : kMicrometresPerMil;
    const double widthUm = ReadCommaOrPoint(width) * micrometresPerUnit;
    const double spacingUm = ReadCommaOrPoint(spacing) * micrometresPerUnit;
    const double outerUm = ReadCommaOrPoint(outerDiameter) * micrometresPerUnit;

    const layout::PlanarSpiral spiral = layout::PlanarSpiralInductor(geometry, turnCount, widthUm, spacingUm, outerUm);
    switch (spiral.status) {
        case SpiralStatus::Real: break;
        case SpiralStatus::InnerDiameterTooSmall: Report(kInnerDiameterTooSmall); break;
        case SpiralStatus::NotReal: Report(widthUm > 0 ? kInnerNotInsideOuter : kWidthNotPositive); break;
    }

    // The inner diameter shows how far the turns miss; fill factor and inductance exist only for
    // a real spiral and read "Error" otherwise.
    const double inner = form_.metric() ? spiral.innerDiameterUm : spiral.innerDiameterUm * kMilsPerMicrometreBack;
    form::WriteResult(innerDiameter, "%.3f", inner);
    form::WriteResult(fillFactor, "%.4f", spiral.fillFactor);
    form::WriteResult(inductance, "%.4f", spiral.inductanceNh);
}

}  // namespace calc
