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
        return app::ConvertedField{&field, order, app::UnitConversion::ThinLength, nullptr, app::Spelling::CommaOrPoint};
    };
    return {
        .structureList = {" Inductor Geometry ", {"Square", "Hexagonal", "Octagonal", "Circular"}, 0, true},
        .activation = {.enables = {.structureList = true}},
        .units = {.convertedFields = {micrometres(Edit89, 260), micrometres(Edit91, 270), micrometres(Edit92, 280)},
                  .unitTexts = {{&Edit96, "mils", "um"}, {&Edit97, "mils", "um"}, {&Edit98, "mils", "um"},
                                {&Edit101, "mils", "um"}}},
    };
}

PlanarInductorPage::PlanarInductorPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::PlanarInductors) {
    InputRow(Label193, "Turns (n)", Edit88, "5", "Enter the number of turns that comprise the planar inductor.");
    InputRow(Label194, "Conductor Width (w)", Edit89, "10", "Enter the conductor width of the planar inductor.",
             Edit96, "mils");
    InputRow(Label196, "Conductor Spacing (s)", Edit91, "10",
             "Enter the conductor spacing within the planar inductor.", Edit97, "mils");
    InputRow(Label197, "Outer Diameter (dout)", Edit92, "350", "Enter the outer diameter of the planar inductor.",
             Edit98, "mils");
    ResultRow(Label199, "Inner Diameter", Edit94, "Calculated inner diameter of the planar inductor.", Edit101,
              "mils");
    ResultRow(Label198, "Fill Factor", Edit93, "Calculated fill factor of the planar inductor.");
    ResultRow(Label195, "Inductance", Edit90, "Calculated inductance of the planar inductor.", Edit99, "nH");

    Image13.setPicture("planar_square");
    Image33.setPicture("planar_hexagonal");
    Image34.setPicture("planar_octagonal");
    Image35.setPicture("planar_circular");
    form::SetVisible({&Image33, &Image34, &Image35}, false);
    Image36.setPicture("planar_wheeler_expression");
    // The link's address and its red hover belong to the program's link commands.
    Label161.setCaption("Planar Inductances");
    Label161.setFontColor(form::Color::Blue);

    for (form::Edit* field : {&Edit88, &Edit89, &Edit91, &Edit92}) form.SolveOnEnter(*field);
}

void PlanarInductorPage::StructureChanged() {
    const InductorGeometry shown = GeometryOf(form_.RadioGroup3.itemIndex());
    Image13.setVisible(shown == InductorGeometry::Square);
    Image33.setVisible(shown == InductorGeometry::Hexagonal);
    Image34.setVisible(shown == InductorGeometry::Octagonal);
    Image35.setVisible(shown == InductorGeometry::Circular);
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
    const InductorGeometry geometry = GeometryOf(form_.RadioGroup3.itemIndex());
    const double turns = ReadCommaOrPoint(Edit88);
    const double micrometresPerUnit = form_.metric() ? 1 : kMicrometresPerMil;
    const double width = ReadCommaOrPoint(Edit89) * micrometresPerUnit;
    const double spacing = ReadCommaOrPoint(Edit91) * micrometresPerUnit;
    const double outer = ReadCommaOrPoint(Edit92) * micrometresPerUnit;

    const layout::PlanarSpiral spiral = layout::PlanarSpiralInductor(geometry, turns, width, spacing, outer);
    switch (spiral.status) {
        case SpiralStatus::Real: break;
        case SpiralStatus::InnerDiameterTooSmall: Report(kInnerDiameterTooSmall); break;
        case SpiralStatus::NotReal: Report(width > 0 ? kInnerNotInsideOuter : kWidthNotPositive); break;
    }

    // The inner diameter shows how far the turns miss; fill factor and inductance exist only for
    // a real spiral and read "Error" otherwise.
    const double inner = form_.metric() ? spiral.innerDiameterUm : spiral.innerDiameterUm * kMilsPerMicrometreBack;
    form::WriteResult(Edit94, "%.3f", inner);
    form::WriteResult(Edit93, "%.4f", spiral.fillFactor);
    form::WriteResult(Edit90, "%.4f", spiral.inductanceNh);
}

}  // namespace calc
