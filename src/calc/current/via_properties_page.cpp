#include "calc/current/via_properties_page.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/main_window.hpp"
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

constexpr ViaLimit kMaxEr = {350, "350", "Maximum dielectric constant value can't be greater than 350"};
constexpr ViaLimit kMinEr = {1, "1", "Minimum dielectric constant value can't be less than 1"};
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
    for (form::Control* control : std::initializer_list<form::Control*>{&caption, &field, &unit})
        control->setTop(top);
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
        .activation = {.enables = {.material = true, .materialCaption = true, .er = true, .tg = true,
                                   .temperatureRise = true, .ambient = true, .structureList = true, .viaCount = true},
                       .resets = {.viaThermal = false, .viaDrop = false, .conductorTemperature = false},
                       .captions = {.totalCopper = "Power Dissipation (dBm)", .temperature = "Via Temperature"}},
        .units = {.convertedFields = {{&Edit3, 10}, {&Edit4, 20}, {&Edit5, 30}, {&Edit6, 40}, {&Edit9, 50}},
                  .unitTexts = {{&Edit52, "mils", "mm"}, {&Edit53, "mils", "mm"}, {&Edit54, "mils", "mm"},
                                {&Edit55, "mils", "mm"}, {&Edit56, "mils", "mm"}}},
    };
}

ViaPropertiesPage::ViaPropertiesPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::ViaProperties) {
    InputRow(Label5, "Via Hole Diameter", Edit3, "10", "Enter the finished hole diameter of the via.", Edit52, "mils");
    InputRow(Label6, "Internal Pad Diameter", Edit4, "20", "Enter the internal layer pad diameter of the via.", Edit53,
             "mils");
    InputRow(Label7, "Ref Plane Opening Diam", Edit5, "40",
             "Enter the total internal reference plane opening diameter of the via.", Edit54, "mils");
    InputRow(Label8, "Via Height", Edit6, "62", "Enter the total length of the via.", Edit55, "mils");
    InputRow(Label11, "Via Plating Thickness", Edit9, "1",
             "Enter the plating thickness of the via. Contact your PCB manufacturer for the exact depth.", Edit56,
             "mils");
    LimitTyping({&Edit3, &Edit4, &Edit5, &Edit6, &Edit9});

    ResultRow(Label10, "Conductor Cross Section", Edit8, "Approximated equivilent conductor cross section of via.");
    ResultRow(Label12, "Via Current", Edit10, "Approximated current that will cause given temprise in via body.");
    ResultRow(Label13, "Via Capacitance", Edit11, "Via capacitance in pF.");
    ResultRow(Label14, "Via Inductance", Edit12, "Via inductance in nH.");
    ResultRow(Label15, "Step Response", Edit13,
              "T10-90% step response. Impact on the rise time of a 50 Ohm transmission line.");
    ResultRow(Label16, "Resonant Frequency", Edit14, "Resonant frequency of via.");
    ResultRow(Label42, "Via Impedance", Edit42, "Via Impedance in Ohms.");
    ResultRow(Label83, "Via DC Resistance", Edit49, "Via DC resistance in Ohms.");
    ResultRow(Label84, "Power Dissipation", Edit50, "Via power dissipation in Watts.");

    Label187.setCaption("IPC-2152 with modifiers mode");
    Image2.setPicture("via_two_layer");
    Image7.setPicture("via_multi_layer");
    Image20.setPicture("via_microvia");
    PlaceRows(ViaLayerSet::MultiLayer);
    form::SetVisible({&Image2, &Image20}, false);

    form.RegisterCurrentResult(Edit10);
    for (form::Edit* field : {&Edit3, &Edit4, &Edit5, &Edit6, &Edit9}) form.SolveOnEnter(*field);
}

ViaLayerSet ViaPropertiesPage::layerSet() const {
    // Before the list holds the via page's items, the page stands at its default layer set.
    switch (form_.RadioGroup3.itemIndex()) {
        case 0: return ViaLayerSet::TwoLayer;
        case 2: return ViaLayerSet::Microvia;
        default: return ViaLayerSet::MultiLayer;
    }
}

void ViaPropertiesPage::ShowUnits() {
    const char* unit = form_.metric() ? kMetricLimits.unit : kImperialLimits.unit;
    for (form::Edit* box : {&Edit52, &Edit53, &Edit54, &Edit55, &Edit56}) box->setText(unit);
}

// Through vias list hole, pad, height, plating and plane opening; 2 Layer and Microvia have no
// pad or opening, so height and plating move up under the hole. The inductance ends the first
// result column, and takes the top of the second when the capacitance column is hidden.
void ViaPropertiesPage::PlaceRows(ViaLayerSet set) {
    const bool multiLayer = set == ViaLayerSet::MultiLayer;
    MoveInputRow(Label8, Edit6, Edit55, multiLayer ? 2 : 1);
    MoveInputRow(Label11, Edit9, Edit56, multiLayer ? 3 : 2);
    if (multiLayer) MoveResult(Label14, Edit12, 0, 4);
    else MoveResult(Label14, Edit12, 1, 0);
}

void ViaPropertiesPage::RadioGroup3Click() {
    const ViaLayerSet set = layerSet();
    const bool multiLayer = set == ViaLayerSet::MultiLayer;
    Image2.setVisible(set == ViaLayerSet::TwoLayer);
    Image7.setVisible(multiLayer);
    Image20.setVisible(set == ViaLayerSet::Microvia);
    form::SetVisible({&Label6, &Edit4, &Edit53, &Label7, &Edit5, &Edit54}, multiLayer);
    form::SetVisible({&Label13, &Edit11, &Label42, &Edit42, &Label16, &Edit14, &Label15, &Edit13}, multiLayer);
    form::SetVisible({&Label14, &Edit12, &Label83, &Edit49}, set != ViaLayerSet::Microvia);
    PlaceRows(set);

    const bool metric = form_.metric();
    const ViaDefaults& defaults = set == ViaLayerSet::Microvia ? (metric ? kMicroviaMetric : kMicroviaImperial)
                                                               : (metric ? kThroughViaMetric : kThroughViaImperial);
    WriteText(Edit6, defaults.height);
    WriteText(Edit3, defaults.hole);
    WriteText(Edit9, defaults.plating);

    Label11.setCaption("Via Plating Thickness");
    Label12.setCaption("Via Current");
    Label10.setCaption("Conductor Cross Section");
    Label8.setCaption("Via Height");
    ShowUnits();
}

void ViaPropertiesPage::Activating() { Label187.setCaption(form_.programOptions().ipcModeCaption()); }

void ViaPropertiesPage::ShowIpcVersion() {
    const int version = form_.programOptions().ipcVersion;
    Label187.setCaption(form_.programOptions().ipcModeCaption());
    // Only the "with modifiers" model has a board-thickness factor; the field keeps its text.
    form::SetEnabled({&Label8, &Edit6, &Edit55}, version == 0);
}

// Limit and default texts of this page take the user's separator whatever it is, so that a reset
// always lands in the field and the computation never goes on with the rejected number.
std::string ViaPropertiesPage::Spelled(std::string_view pointText) const {
    return form_.decimalStyle().Spell(pointText);
}

void ViaPropertiesPage::WriteText(form::Edit& field, std::string_view pointText) {
    form_.WriteReset(field, pointText);
}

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

    if (form_.metric() && Edit3.text().empty()) {
        form_.ShowMessage(Spelled(kEmptyMetricHole));
        WriteText(Edit3, "0.3937");
    }
    const double hole = form_.Read(Edit3);
    if (hole > limits.maxHole.value) Reset(Edit3, limits.maxHole);
    if (hole < limits.minHole.value) Reset(Edit3, limits.minHole);

    const double pad = form_.Read(Edit4);
    if (pad > limits.maxPad.value) Reset(Edit4, limits.maxPad);
    if (pad < hole && set != ViaLayerSet::TwoLayer) Reset(Edit4, kPadBelowHole, hole);
    if (pad == hole && set == ViaLayerSet::MultiLayer) form_.ShowMessage(kPadEqualsHole);

    if (set == ViaLayerSet::MultiLayer) {
        const double opening = form_.Read(Edit5);
        if (opening > limits.maxOpening.value) Reset(Edit5, limits.maxOpening);
        if (ClearanceTooSmall(hole + limits.openingMargin, opening))
            Reset(Edit5, Spelled(limits.openingAroundHole), hole + limits.openingMargin);
        if (ClearanceTooSmall(pad + limits.openingMargin, opening))
            Reset(Edit5, Spelled(limits.openingAroundPad), pad + limits.openingMargin);
    }

    const double height = form_.Read(Edit6);
    if (height > limits.maxLength.value) Reset(Edit6, limits.maxLength);
    if (height < limits.minLength.value) Reset(Edit6, limits.minLength);

    const double plating = form_.Read(Edit9);
    if (plating > limits.maxPlating.value) Reset(Edit9, limits.maxPlating);
    if (plating < limits.minPlating.value) Reset(Edit9, limits.minPlating);

    const double er = form_.Read(form_.Edit7);
    if (er > kMaxEr.value) Reset(form_.Edit7, kMaxEr);
    if (er < kMinEr.value) Reset(form_.Edit7, kMinEr);
}

// The checks above compare first-read numbers, so one reset can undo another: a hole of 300
// with a pad of 280 ends with the pad reset to 300 (the hole as typed) and the opening to 282.
// The capacitance needs a pad within its limits inside a larger opening, so pad and opening are
// checked once more, with the same limits and messages, on the numbers the fields now hold.
void ViaPropertiesPage::KeepPlaneOpeningAroundPad(double hole, double& pad, double& opening) {
    const ViaLimits& limits = form_.metric() ? kMetricLimits : kImperialLimits;
    if (pad > limits.maxPad.value) Reset(Edit4, limits.maxPad);
    if (form_.Read(Edit4) < hole) Reset(Edit4, kPadBelowHole, hole);
    pad = form_.Read(Edit4);
    if (opening > limits.maxOpening.value) Reset(Edit5, limits.maxOpening);
    if (ClearanceTooSmall(pad + limits.openingMargin, form_.Read(Edit5)))
        Reset(Edit5, Spelled(limits.openingAroundPad), pad + limits.openingMargin);
    opening = form_.Read(Edit5);
}

void ViaPropertiesPage::CheckViaCount() {
    if (form_.Read(form_.Edit227) > kMaxViaCount.value) Reset(form_.Edit227, kMaxViaCount);
    if (form_.Read(form_.Edit227) < kMinViaCount.value) Reset(form_.Edit227, kMinViaCount);
}

void ViaPropertiesPage::SolveViaProperties() {
    const ViaLayerSet set = layerSet();
    const bool metric = form_.metric();
    CheckInputs(set);

    form_.CheckTemperatureRise();
    form_.CheckAmbientTemperature();
    form_.UpdateConductorTemperature();
    const app::BoardParameters& board = form_.board();

    // From here on every quantity is read again from its field, resets included.
    const double plating = form_.Read(Edit9);
    double pad = form_.Read(Edit4);
    const double height = form_.Read(Edit6);
    const double er = form_.Read(form_.Edit7);
    const double hole = form_.Read(Edit3);
    double opening = 0;
    if (set == ViaLayerSet::MultiLayer) {
        opening = form_.Read(Edit5);
        KeepPlaneOpeningAroundPad(hole, pad, opening);
    }
    const double toInches = metric ? kInchesPerMm : kInchesPerMil;

    // Plated barrel: square mils, or mm² shown and square mils for the current model.
    const double tableArea = ViaBarrelArea(hole, plating);
    const double area = metric ? tableArea * kSquareMilsPerSquareMm : tableArea;
    form::WriteResult(Edit8, metric ? "%.4f Sq.mm" : "%.4f Sq.mils", tableArea);

    ViaCurrentModel model;
    model.version = static_cast<IpcVersion>(form_.programOptions().ipcVersion);
    model.units = metric ? IpcUnits::Metric : IpcUnits::Imperial;
    model.viaHeightUsed = !form_.programOptions().viaHeightDisabled;
    model.materialFactor = form_.materialCurrentFactor();
    const double current = ViaCurrent(model, area, tableArea, board.temperatureRise, height);
    form::WriteResult(Edit10, "%.4f Amps", current);

    if (set == ViaLayerSet::MultiLayer)
        capacitance_ = ViaCapacitance(er, height * toInches, pad * toInches, opening * toInches);
    else if (set == ViaLayerSet::TwoLayer)
        capacitance_ = 1.0;
    const double inductance = ViaInductance(height * toInches, hole * toInches);
    const double resonance = ViaResonantFrequency(inductance, capacitance_);
    const double impedance = ViaImpedance(inductance, capacitance_);
    const double stepResponse = ViaStepResponse(capacitance_, impedance);
    form::WriteResult(Edit11, "%.4f pF", capacitance_);
    form::WriteResult(Edit12, "%.4f nH", inductance);
    form::WriteResult(Edit13, "%.4f ps", stepResponse);
    form::WriteResult(Edit14, "%.3f MHz", resonance);
    form::WriteResult(Edit42, "%.3f Ohms", impedance);

    const double resistivity =
        CopperResistivityAt(board.conductorTemperature, metric ? kCopperResistivityPerMm : kCopperResistivityPerMil);
    const double resistance = ViaResistance(height, area, resistivity);
    form::WriteResult(Edit49, "%.5f Ohms", resistance);

    const double power = current * current * resistance;
    form::WriteResult(Edit50, "%.5f Watts", power);
    form::WriteResult(form_.Label56, "%.4f dBm", PowerDbm(power));

    const double thermalResistance = ViaThermalResistance(height * toInches, area);
    form::WriteResult(form_.Label110, "%.1f \u00B0C/W", thermalResistance);
    CheckViaCount();
    form::WriteResult(form_.Label285, "%.1f \u00B0C/W per via", thermalResistance / form_.Read(form_.Edit227));

    form::WriteResult(form_.Label72, "%.4f mV", current * resistance * 1000);
}

}  // namespace calc
