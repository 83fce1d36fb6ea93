#include "calc/current/via_properties_page.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/main_window.hpp"
#include "calc/er_input.hpp"
#include "calc/current/via_formulas.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

// A checked bound: the value compared against, the text the field is reset to and the message,
// both quoted with a point.
struct ViaLimit {
    double value;
    const char* text;
    const char* message;
};

namespace {

struct ViaLimits {
    const char* unit;
    ViaLimit maxHole;
    ViaLimit minHole;
    ViaLimit maxPad;
    ViaLimit maxOpening;
    double openingMargin;  // the plane opening clears hole and pad by this much
    const char* openingAroundHole;
    const char* openingAroundPad;
    ViaLimit maxLength;
    ViaLimit minLength;
    ViaLimit maxPlating;
    ViaLimit minPlating;
};

constexpr ViaLimits kImperialLimits = {
    "mils",
    {250, "250", "Maximum via hole diameter can't be greater than 250mils"},
    {1, "1", "Minimum via hole diameter can't be less than 1mil"},
    {500, "500", "Maximum via pad diameter can't be greater than 500mils"},
    {1000, "1000", "Maximum reference plane opening diameter can't be greater than 1000mils"},
    2,
    "Minimum reference plane opening diameter can't be less than via hole diameter + 2mils",
    "Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils",
    {1000, "1000", "Maximum via length can't be greater than 1000mils"},
    {1, "1", "Minimum via length can't be less than 1mil"},
    {3, "3", "Maximum plating thickness can't be greater than 3mils"},
    {0.1, "0.1", "Minimum plating thickness can't be less than 0.1mils"},
};

constexpr ViaLimits kMetricLimits = {
    "mm",
    {9.8425, "9.8425", "Maximum via hole diameter can't be greater than 9.8425mm"},
    {0.0394, "0.0394", "Minimum via hole diameter can't be less than 0.0394mm"},
    {19.685, "19.685", "Maximum via pad diameter can't be greater than 19.685mm"},
    {39.37, "39.37", "Maximum reference plane opening diameter can't be greater than 39.37mm"},
    0.051,
    "Minimum reference plane opening diameter can't be less than via hole diameter + 0.051mm",
    "Minimum reference plane opening diameter can't be less than internal pad diameter + 0.051mm",
    {25.4, "25.4", "Maximum via length can't be greater than 25.4mm"},
    {0.0394, "0.0394", "Minimum via length can't be less than 0.0394mm"},
    {0.1182, "0.1182", "Maximum plating thickness can't be greater than 0.1182mm"},
    {0.0025, "0.0025", "Minimum plating thickness can't be less than 0.0025mm"},
};

constexpr ViaLimit kMaxViaCount = {999, "999", "Via count cannot be greater than 999"};
constexpr ViaLimit kMinViaCount = {1, "1", "Via count cannot be less than 1"};

constexpr const char* kPadBelowHole = "Minimum via pad diameter can't be less than via hole diameter";
constexpr const char* kPadEqualsHole = "The PTH via pad diameter should be larger than via hole diameter";
constexpr const char* kEmptyMetricHole = "Via hole diameter can't be empty, using default of 0.3937mm";

// Defaults each layer set writes: via height, hole, plating.
struct ViaDefaults {
    const char* height;
    const char* hole;
    const char* plating;
};
constexpr ViaDefaults kThroughViaImperial = {"62", "10", "1"};
constexpr ViaDefaults kThroughViaMetric = {"1.575", "0.254", "0.0254"};
constexpr ViaDefaults kMicroviaImperial = {"5", "5", "0.7"};
constexpr ViaDefaults kMicroviaMetric = {"0.127", "0.127", "0.01778"};

// The rows a layer set moves: their tops (and the inductance's left) come from here, the rest
// of each rect and every other control's place from the page's layout sheet.
void MoveInputRow(form::Label& caption, form::Edit& field, form::Edit& unit, int row) {
    const int top = ViaPropertiesPage::kFirstInputTop + row * ViaPropertiesPage::kRowPitch;
    for (form::Control* control : std::initializer_list<form::Control*>{&caption, &field, &unit}) control->setTop(top);
}

void MoveResult(form::Label& caption, form::Edit& field, int column, int row) {
    const int left = ViaPropertiesPage::kResultColumnLeft[static_cast<size_t>(column)];
    const int top = ViaPropertiesPage::kFirstResultTop + row * ViaPropertiesPage::kRowPitch;
    caption.setBounds({left, top, caption.bounds().width, caption.bounds().height});
    field.setBounds({left + ViaPropertiesPage::kResultCaptionWidth, top, field.bounds().width, field.bounds().height});
}

// The plane opening's resets are a sum written in the general number form, which can read back
// a rounding step below the sum; that must not count as too small, or every later solve would
// complain about the program's own reset.
bool ClearanceTooSmall(double required, double opening) {
    return required - opening > 1e-12 * std::max(std::fabs(required), std::fabs(opening));
}

}  // namespace

// What the page tells page activation and the unit switch.
app::PageDeclarations ViaPropertiesPage::Declarations() {
    return {
        .structureList = {" Layer Set ", {"2 Layer", "Multi Layer", "Microvia"}, 1},
        .activation = {.enables = {.material = true,
                                   .materialCaption = true,
                                   .er = true,
                                   .tg = true,
                                   .temperatureRise = true,
                                   .ambient = true,
                                   .structureList = true,
                                   .viaCount = true},
                       .resets = {.viaThermal = false, .viaDrop = false, .conductorTemperature = false},
                       .captions = {.totalCopper = "Power Dissipation (dBm)", .temperature = "Via Temperature"}},
        .units = {.convertedFields = {{&holeDiameter, 10},
                                      {&padDiameter, 20},
                                      {&planeOpening, 30},
                                      {&viaHeight, 40},
                                      {&platingThickness, 50}},
                  .unitTexts = {{&holeDiameterUnit, "mils", "mm"},
                                {&padDiameterUnit, "mils", "mm"},
                                {&planeOpeningUnit, "mils", "mm"},
                                {&viaHeightUnit, "mils", "mm"},
                                {&platingThicknessUnit, "mils", "mm"}}},
    };
}

ViaPropertiesPage::ViaPropertiesPage(app::MainWindow& form) : Page(form, app::CalculatorPage::ViaProperties) {
    InputRow(holeDiameterCaption, "Via Hole Diameter", holeDiameter, "10",
             "Enter the finished hole diameter of the via.", holeDiameterUnit, "mils");
    InputRow(padDiameterCaption, "Internal Pad Diameter", padDiameter, "20",
             "Enter the internal layer pad diameter of the via.", padDiameterUnit, "mils");
    InputRow(planeOpeningCaption, "Ref Plane Opening Diam", planeOpening, "40",
             "Enter the total internal reference plane opening diameter of the via.", planeOpeningUnit, "mils");
    InputRow(viaHeightCaption, "Via Height", viaHeight, "62", "Enter the total length of the via.", viaHeightUnit,
             "mils");
    InputRow(platingThicknessCaption, "Via Plating Thickness", platingThickness, "1",
             "Enter the plating thickness of the via. Contact your PCB manufacturer for the exact depth.",
             platingThicknessUnit, "mils");
    LimitTyping({&holeDiameter, &padDiameter, &planeOpening, &viaHeight, &platingThickness});

    ResultRow(crossSectionCaption, "Conductor Cross Section", crossSection,
              "Approximated equivilent conductor cross section of via.");
    ResultRow(viaCurrentCaption, "Via Current", viaCurrent,
              "Approximated current that will cause given temprise in via body.");
    ResultRow(viaCapacitanceCaption, "Via Capacitance", viaCapacitance, "Via capacitance in pF.");
    ResultRow(viaInductanceCaption, "Via Inductance", viaInductance, "Via inductance in nH.");
    ResultRow(stepResponseCaption, "Step Response", stepResponse,
              "T10-90% step response. Impact on the rise time of a 50 Ohm transmission line.");
    ResultRow(resonantFrequencyCaption, "Resonant Frequency", resonantFrequency, "Resonant frequency of via.");
    ResultRow(viaImpedanceCaption, "Via Impedance", viaImpedance, "Via Impedance in Ohms.");
    ResultRow(viaResistanceCaption, "Via DC Resistance", viaResistance, "Via DC resistance in Ohms.");
    ResultRow(viaPowerCaption, "Power Dissipation", viaPower, "Via power dissipation in Watts.");

    viaCurrentModel.setCaption("IPC-2152 with modifiers mode");
    twoLayerPicture.setPicture("via_two_layer");
    multiLayerPicture.setPicture("via_multi_layer");
    microviaPicture.setPicture("via_microvia");
    PlaceRows(ViaLayerSet::MultiLayer);
    form::SetVisible({&twoLayerPicture, &microviaPicture}, false);

    form.RegisterCurrentResult(viaCurrent);
    for (form::Edit* field : {&holeDiameter, &padDiameter, &planeOpening, &viaHeight, &platingThickness})
        form.SolveOnEnter(*field);
}

ViaLayerSet ViaPropertiesPage::layerSet() const {
    // Before the list holds the via page's items, the page stands at its default layer set.
    switch (form_.structureList.itemIndex()) {
        case 0: return ViaLayerSet::TwoLayer;
        case 2: return ViaLayerSet::Microvia;
        default: return ViaLayerSet::MultiLayer;
    }
}

void ViaPropertiesPage::ShowUnits() {
    const char* unit = form_.metric() ? kMetricLimits.unit : kImperialLimits.unit;
    for (form::Edit* unitBox :
         {&holeDiameterUnit, &padDiameterUnit, &planeOpeningUnit, &viaHeightUnit, &platingThicknessUnit})
        unitBox->setText(unit);
}

// Through vias list hole, pad, height, plating and plane opening; 2 Layer and Microvia have no
// pad or opening, so height and plating move up under the hole. The inductance ends the first
// result column, and takes the top of the second when the capacitance column is hidden.
void ViaPropertiesPage::PlaceRows(ViaLayerSet set) {
    const bool multiLayer = set == ViaLayerSet::MultiLayer;
    MoveInputRow(viaHeightCaption, viaHeight, viaHeightUnit, multiLayer ? 2 : 1);
    MoveInputRow(platingThicknessCaption, platingThickness, platingThicknessUnit, multiLayer ? 3 : 2);
    if (multiLayer) MoveResult(viaInductanceCaption, viaInductance, 0, 4);
    else MoveResult(viaInductanceCaption, viaInductance, 1, 0);
}

void ViaPropertiesPage::ShowLayerSet() {
    const ViaLayerSet set = layerSet();
    const bool multiLayer = set == ViaLayerSet::MultiLayer;
    twoLayerPicture.setVisible(set == ViaLayerSet::TwoLayer);
    multiLayerPicture.setVisible(multiLayer);
    microviaPicture.setVisible(set == ViaLayerSet::Microvia);
    form::SetVisible(
        {&padDiameterCaption, &padDiameter, &padDiameterUnit, &planeOpeningCaption, &planeOpening, &planeOpeningUnit},
        multiLayer);
    form::SetVisible({&viaCapacitanceCaption, &viaCapacitance, &viaImpedanceCaption, &viaImpedance,
                      &resonantFrequencyCaption, &resonantFrequency, &stepResponseCaption, &stepResponse},
                     multiLayer);
    form::SetVisible({&viaInductanceCaption, &viaInductance, &viaResistanceCaption, &viaResistance},
                     set != ViaLayerSet::Microvia);
    PlaceRows(set);

    const bool metric = form_.metric();
    const ViaDefaults& defaults = set == ViaLayerSet::Microvia ? (metric ? kMicroviaMetric : kMicroviaImperial)
                                                               : (metric ? kThroughViaMetric : kThroughViaImperial);
    WriteText(viaHeight, defaults.height);
    WriteText(holeDiameter, defaults.hole);
    WriteText(platingThickness, defaults.plating);

    platingThicknessCaption.setCaption("Via Plating Thickness");
    viaCurrentCaption.setCaption("Via Current");
    crossSectionCaption.setCaption("Conductor Cross Section");
    viaHeightCaption.setCaption("Via Height");
    ShowUnits();
}

void ViaPropertiesPage::Activating() { viaCurrentModel.setCaption(form_.programOptions().ipcModeCaption()); }

void ViaPropertiesPage::ShowIpcVersion() {
    const int version = form_.programOptions().ipcVersion;
    viaCurrentModel.setCaption(form_.programOptions().ipcModeCaption());
    // Only the "with modifiers" model has a board-thickness factor; the field keeps its text.
    form::SetEnabled({&viaHeightCaption, &viaHeight, &viaHeightUnit}, version == 0);
}

// Limit and default texts of this page take the user's separator whatever it is, so that a reset
// always lands in the field and the computation never goes on with the rejected number.
std::string ViaPropertiesPage::Spelled(std::string_view pointText) const {
    return form_.decimalStyle().Spell(pointText);
}

void ViaPropertiesPage::WriteText(form::Edit& field, std::string_view pointText) { form_.WriteReset(field, pointText); }

void ViaPropertiesPage::Reset(form::Edit& field, const ViaLimit& limit) {
    form_.ShowMessage(Spelled(limit.message));
    WriteText(field, limit.text);
}

void ViaPropertiesPage::Reset(form::Edit& field, std::string_view message, double value) {
    form_.ShowMessage(std::string(message));
    form::WriteGeneral(field, value, form_.decimalStyle());
}

// Every comparison here uses the numbers as first read: a reset changes the field's text, not
// the number that later checks compare against.
void ViaPropertiesPage::CheckInputs(ViaLayerSet set) {
    const ViaLimits& limits = form_.metric() ? kMetricLimits : kImperialLimits;

    if (form_.metric() && holeDiameter.text().empty()) {
        form_.ShowMessage(Spelled(kEmptyMetricHole));
        WriteText(holeDiameter, "0.3937");
    }
    const double hole = form_.Read(holeDiameter);
    if (hole > limits.maxHole.value) Reset(holeDiameter, limits.maxHole);
    if (hole < limits.minHole.value) Reset(holeDiameter, limits.minHole);

    const double pad = form_.Read(padDiameter);
    if (pad > limits.maxPad.value) Reset(padDiameter, limits.maxPad);
    if (pad < hole && set != ViaLayerSet::TwoLayer) Reset(padDiameter, kPadBelowHole, hole);
    if (pad == hole && set == ViaLayerSet::MultiLayer) form_.ShowMessage(kPadEqualsHole);

    if (set == ViaLayerSet::MultiLayer) {
        const double opening = form_.Read(planeOpening);
        if (opening > limits.maxOpening.value) Reset(planeOpening, limits.maxOpening);
        if (ClearanceTooSmall(hole + limits.openingMargin, opening))
            Reset(planeOpening, Spelled(limits.openingAroundHole), hole + limits.openingMargin);
        if (ClearanceTooSmall(pad + limits.openingMargin, opening))
            Reset(planeOpening, Spelled(limits.openingAroundPad), pad + limits.openingMargin);
    }

    const double height = form_.Read(viaHeight);
    if (height > limits.maxLength.value) Reset(viaHeight, limits.maxLength);
    if (height < limits.minLength.value) Reset(viaHeight, limits.minLength);

    const double plating = form_.Read(platingThickness);
    if (plating > limits.maxPlating.value) Reset(platingThickness, limits.maxPlating);
    if (plating < limits.minPlating.value) Reset(platingThickness, limits.minPlating);

    ReadBoardEr(form_, kViaEr, AfterErReset::ThisPassOnly);  // the computation reads the field again
}

// The checks above compare first-read numbers, so one reset can undo another: a hole of 300
// with a pad of 280 ends with the pad reset to 300 (the hole as typed) and the opening to 282.
// The capacitance needs a pad within its limits inside a larger opening, so pad and opening are
// checked once more, with the same limits and messages, on the numbers the fields now hold.
void ViaPropertiesPage::KeepPlaneOpeningAroundPad(double hole, double& pad, double& opening) {
    const ViaLimits& limits = form_.metric() ? kMetricLimits : kImperialLimits;
    if (pad > limits.maxPad.value) Reset(padDiameter, limits.maxPad);
    if (form_.Read(padDiameter) < hole) Reset(padDiameter, kPadBelowHole, hole);
    pad = form_.Read(padDiameter);
    if (opening > limits.maxOpening.value) Reset(planeOpening, limits.maxOpening);
    if (ClearanceTooSmall(pad + limits.openingMargin, form_.Read(planeOpening)))
        Reset(planeOpening, Spelled(limits.openingAroundPad), pad + limits.openingMargin);
    opening = form_.Read(planeOpening);
}

void ViaPropertiesPage::CheckViaCount() {
    if (form_.Read(form_.viaCount) > kMaxViaCount.value) Reset(form_.viaCount, kMaxViaCount);
    if (form_.Read(form_.viaCount) < kMinViaCount.value) Reset(form_.viaCount, kMinViaCount);
}

// From here on every quantity is read again from its field, resets included, in this order (a
// text that is not a number stops the routine at the first such field).
ViaPropertiesPage::Dimensions ViaPropertiesPage::ReadCheckedDimensions(ViaLayerSet set) {
    Dimensions via;
    via.plating = form_.Read(platingThickness);
    via.pad = form_.Read(padDiameter);
    via.height = form_.Read(viaHeight);
    via.er = form_.Read(form_.substrateEr);
    via.hole = form_.Read(holeDiameter);
    if (set == ViaLayerSet::MultiLayer) {
        via.opening = form_.Read(planeOpening);
        KeepPlaneOpeningAroundPad(via.hole, via.pad, via.opening);
    }
    return via;
}

void ViaPropertiesPage::SolveViaProperties() {
    const ViaLayerSet set = layerSet();
    CheckInputs(set);

    form_.CheckTemperatureRise();
    form_.CheckAmbientTemperature();
    form_.UpdateConductorTemperature();

    const Dimensions via = ReadCheckedDimensions(set);
    const Barrel barrel = WriteCrossSectionAndCurrent(via);
    WriteCircuitResults(set, via);
    WriteDcResults(via, barrel);
}

// Plated barrel: square mils, or mm² shown and square mils for the current model.
ViaPropertiesPage::Barrel ViaPropertiesPage::WriteCrossSectionAndCurrent(const Dimensions& via) {
    const bool metric = form_.metric();
    const double tableArea = ViaBarrelArea(via.hole, via.plating);
    Barrel barrel;
    barrel.areaSqMils = metric ? tableArea * kSquareMilsPerSquareMm : tableArea;
    form::WriteResult(crossSection, metric ? "%.4f Sq.mm" : "%.4f Sq.mils", tableArea);

    ViaCurrentModel model;
    model.version = static_cast<IpcVersion>(form_.programOptions().ipcVersion);
    model.units = form_.unitSystem();
    model.viaHeightUsed = !form_.programOptions().viaHeightDisabled;
    model.materialFactor = form_.materialCurrentFactor();
    barrel.current = ViaCurrent(model, barrel.areaSqMils, tableArea, form_.board().temperatureRise, via.height);
    form::WriteResult(viaCurrent, "%.4f Amps", barrel.current);
    return barrel;
}

// Capacitance, inductance and what follows from them; the formulas take inches.
void ViaPropertiesPage::WriteCircuitResults(ViaLayerSet set, const Dimensions& via) {
    const double toInches = form_.metric() ? kInchesPerMm : kInchesPerMil;
    if (set == ViaLayerSet::MultiLayer)
        capacitance_ = ViaCapacitance(via.er, via.height * toInches, via.pad * toInches, via.opening * toInches);
    else if (set == ViaLayerSet::TwoLayer) capacitance_ = 1.0;
    const double inductance = ViaInductance(via.height * toInches, via.hole * toInches);
    const double resonance = ViaResonantFrequency(inductance, capacitance_);
    const double impedance = ViaImpedance(inductance, capacitance_);
    const double step = ViaStepResponse(capacitance_, impedance);
    form::WriteResult(viaCapacitance, "%.4f pF", capacitance_);
    form::WriteResult(viaInductance, "%.4f nH", inductance);
    form::WriteResult(stepResponse, "%.4f ps", step);
    form::WriteResult(resonantFrequency, "%.3f MHz", resonance);
    form::WriteResult(viaImpedance, "%.3f Ohms", impedance);
}

// Resistance and power on the page; power in dBm, thermal resistance and voltage drop in the
// information panel.
void ViaPropertiesPage::WriteDcResults(const Dimensions& via, const Barrel& barrel) {
    const bool metric = form_.metric();
    const double resistivity = CopperResistivityAt(form_.board().conductorTemperature,
                                                   metric ? kCopperResistivityPerMm : kCopperResistivityPerMil);
    const double resistance = ViaResistance(via.height, barrel.areaSqMils, resistivity);
    form::WriteResult(viaResistance, "%.5f Ohms", resistance);

    const double power = barrel.current * barrel.current * resistance;
    form::WriteResult(viaPower, "%.5f Watts", power);
    form::WriteResult(form_.totalCopper, "%.4f dBm", PowerDbm(power));

    const double toInches = metric ? kInchesPerMm : kInchesPerMil;
    const double thermalResistance = ViaThermalResistance(via.height * toInches, barrel.areaSqMils);
    form::WriteResult(form_.viaThermalResistance, "%.1f \u00B0C/W", thermalResistance);
    CheckViaCount();
    form::WriteResult(form_.viaThermalResistancePerVia, "%.1f \u00B0C/W per via",
                      thermalResistance / form_.Read(form_.viaCount));

    form::WriteResult(form_.viaVoltageDrop, "%.4f mV", barrel.current * resistance * 1000);
}

}  // namespace calc
