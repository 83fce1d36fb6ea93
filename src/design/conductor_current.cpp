// The conductor current calculator as a structure: the IPC current of the cross-section (with
// the IPC-2152 modifiers when they are in use), then resistance, power and voltage drop of one
// conductor at the conductor temperature, and the skin depth; the numbers are the calculator's
// own (calc/current/conductor_capacity).
#include <array>
#include <cmath>

#include "calc/current/conductor_capacity.hpp"
#include "design/analysers.hpp"

namespace design::detail {

namespace {

using Q = Quantity;

// The stored choice is an index into this list, and AnalyseConductor treats index 1 as an external
// layer, so the order sets the meaning. With the defaults of 1 below, a new conductor starts on an
// external layer.
constexpr std::array<std::string_view, 2> kLayers = {"internal", "external"};
constexpr std::array<std::string_view, 2> kNoYes = {"no", "yes"};
// AnalyseConductor casts the chosen index straight to calc::IpcVersion, so this order must follow
// that enum's. The same holds for the etch factor and plane copper lists that follow.
constexpr std::array<std::string_view, 3> kIpcVersions = {"ipc2152-with-modifiers", "ipc2152", "ipc2221a"};
constexpr std::array<std::string_view, 2> kEtchFactors = {"one-to-one", "none"};
constexpr std::array<std::string_view, 2> kPlaneCoppers = {"half-or-one-ounce", "two-ounce"};

// The calculator's own limits serve twice: as the search range of the length input and in Accepts.
// A synthesis therefore never looks outside what the analysis accepts.
constexpr calc::ConductorLimits kMilsLimits = calc::kConductorLimitsMils;
constexpr calc::ConductorLimits kMmLimits = calc::kConductorLimitsMm;

// In each row the two numbers after the quantity are the defaults in mils and in millimetres (10
// mil = 0.254 mm, 62 mil = 1.5748 mm). Temperatures and plain numbers repeat the same default in
// both systems.
constexpr std::array kInputs = {
    InputInfo{"width", "Conductor width", Q::Length, 10, 0.254, true, kLengthSearchMils, kLengthSearchMm},
    InputInfo{"length",
              "Conductor length",
              Q::Length,
              1000,
              25.4,
              true,
              {kMilsLimits.leastLength, kMilsLimits.mostLength},
              {kMmLimits.leastLength, kMmLimits.mostLength}},
    InputInfo{"thickness", "Base copper thickness", Q::Length, 0.7, 0.018, true, kThicknessSearchMils,
              kThicknessSearchMm},
    InputInfo{"plating", "Plating thickness (external layers)", Q::Length, 1.4, 0.035},
    InputInfo{"layer", "Layer", Q::Choice, 1, 1, false, {}, {}, kLayers},
    InputInfo{"rise", "Temperature rise", Q::Temperature, 20, 20, true, {0.01, 200}, {0.01, 200}},
    InputInfo{"ambient", "Ambient temperature", Q::Temperature, 22, 22},
    InputInfo{"ipc-version", "Current model", Q::Choice, 0, 0, false, {}, {}, kIpcVersions},
    InputInfo{"etch-factor", "Etch factor", Q::Choice, 0, 0, false, {}, {}, kEtchFactors},
    InputInfo{"board-thickness", "PCB thickness", Q::Length, 62, 1.5748},
    InputInfo{"parallel", "Parallel conductors", Q::Choice, 0, 0, false, {}, {}, kNoYes},
    InputInfo{"count", "Parallel conductor count", Q::Number, 16, 16},
    InputInfo{"plane", "Plane present", Q::Choice, 0, 0, false, {}, {}, kNoYes},
    InputInfo{"plane-distance", "Distance to plane", Q::Length, 10, 0.254},
    InputInfo{"plane-copper", "Plane thickness", Q::Choice, 0, 0, false, {}, {}, kPlaneCoppers},
    InputInfo{"material-factor", "Material current factor", Q::Number, 0.98, 0.98},
    InputInfo{"frequency", "Frequency (0 for DC)", Q::Frequency, 1, 1},
};
// These indices name positions in kInputs and in the Values passed to AnalyseConductor, so the
// enum has to list the inputs in exactly the same order.
enum : std::size_t {
    kWidth,
    kLength,
    kThickness,
    kPlating,
    kLayer,
    kRise,
    kAmbient,
    kIpcVersion,
    kEtchFactor,
    kBoardThickness,
    kParallel,
    kCount,
    kPlane,
    kPlaneDistance,
    kPlaneCopper,
    kMaterialFactor,
    kFrequency,
};

constexpr std::array kResults = {
    ResultInfo{"cross-section", "Conductor cross section", Q::Area},
    ResultInfo{"current", "Conductor current", Q::Current},
    ResultInfo{"resistance", "Conductor DC resistance", Q::Resistance},
    ResultInfo{"power", "Power dissipation", Q::Power},
    ResultInfo{"power-dbm", "Power dissipation in dBm", Q::PowerLevel},
    ResultInfo{"voltage-drop", "Voltage drop", Q::Voltage},
    ResultInfo{"skin-depth", "Skin depth", Q::FineLength},
    ResultInfo{"skin-depth-percentage", "Skin depth percentage", Q::Percent},
};
// The indices where AnalyseConductor writes each result; they must stay in kResults order.
enum : std::size_t { kCrossSection, kCurrent, kResistance, kPower, kPowerDbm, kVoltageDrop, kSkinDepth, kSkinPercent };

// The inputs the calculator refuses, in its order. Inputs the chosen current model does not use
// (board thickness, plane, parallel count outside IPC-2152 with modifiers) are not checked.
bool Accepts(Analysis& out, const Values& v, bool metric, bool modifiers, bool parallel) {
    // Each check is written as a negated comparison, so a NaN input fails it and is refused rather
    // than passed on.
    const calc::ConductorLimits& limits = metric ? kMmLimits : kMilsLimits;
    if (!(v[kLength] <= limits.mostLength))
        return Reject(out, metric ? "length must not exceed 1016 mm" : "length must not exceed 40000 mils");
    if (!(v[kLength] >= limits.leastLength))
        return Reject(out, metric ? "length must be at least 0.0254 mm" : "length must be at least 1 mil");
    // Board thickness and plane distance are only checked when the IPC-2152 modifiers are in use,
    // and plane distance only when a plane is present. With other models a zero or NaN there is
    // ignored.
    if (modifiers && !(v[kBoardThickness] >= limits.leastLength))
        return Reject(out,
                      metric ? "board-thickness must be at least 0.0254 mm" : "board-thickness must be at least 1 mil");
    if (parallel && !(v[kCount] >= calc::kLeastParallelConductors)) return Reject(out, "count must be at least 2");
    if (modifiers && v[kPlane] == 1 && !(v[kPlaneDistance] >= limits.leastLength))
        return Reject(out,
                      metric ? "plane-distance must be at least 0.0254 mm" : "plane-distance must be at least 1 mil");
    // Rise must lie in (0, 200] and ambient in [-80, 200]. The refusal text is the first failure
    // in this order, e.g. a bad length is reported before a bad rise.
    if (!(v[kRise] > 0 && v[kRise] <= 200)) return Reject(out, "rise must be greater than 0 and at most 200");
    if (!(v[kAmbient] >= -80 && v[kAmbient] <= 200)) return Reject(out, "ambient must be from -80 to 200");
    if (!(v[kThickness] >= 0)) return Reject(out, "thickness must not be negative");
    if (!(v[kPlating] >= 0)) return Reject(out, "plating must not be negative");
    if (!(v[kMaterialFactor] > 0)) return Reject(out, "material-factor must be greater than 0");
    return true;
}

// The model and the parallel flag are read first because they decide which inputs Accepts checks.
// The width test waits until the copper thickness, including any plating, is known.
void AnalyseConductor(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    const bool metric = units == calc::UnitSystem::Metric;
    calc::ConductorCase conductor;
    conductor.units = units;
    conductor.version = static_cast<calc::IpcVersion>(v[kIpcVersion]);
    conductor.etch = static_cast<calc::EtchFactor>(v[kEtchFactor]);
    conductor.externalLayer = v[kLayer] == 1;
    const bool modifiers = conductor.version == calc::IpcVersion::Ipc2152WithModifiers;
    // Parallel conductors take part with the modifiers only: the page selects "No" otherwise.
    const bool parallel = modifiers && v[kParallel] == 1;
    if (!Accepts(out, v, metric, modifiers, parallel)) return;

    conductor.riseC = v[kRise];
    // A single conductor unless the parallel modifier is active, so without the modifiers the
    // count input has no effect.
    conductor.conductors = parallel ? v[kCount] : 1;
    // Plating on external layers only.
    conductor.thickness = v[kThickness] + (conductor.externalLayer ? v[kPlating] : 0);
    conductor.board.thickness = v[kBoardThickness];
    conductor.board.plane = v[kPlane] == 1;
    conductor.board.planeDistance = v[kPlaneDistance];
    conductor.board.planeCopper = static_cast<calc::PlaneCopper>(v[kPlaneCopper]);
    conductor.board.materialFactor = v[kMaterialFactor];
    const double width = v[kWidth];
    // With the defaults on an external layer the thickness is 0.7 + 1.4 = 2.1 mil, so a width of
    // 10 passes and a width of 2 is refused. On an internal layer only the 0.7 base copper counts.
    if (!(width > conductor.thickness)) {
        Reject(out, "width must be greater than the copper thickness");
        return;
    }

    const calc::ConductorCurrent carried = calc::ConductorCurrentForWidth(width, conductor);
    // The DC results are taken at the conductor's temperature, ambient plus rise: with the
    // defaults, 22 + 20 = 42. The cross-section is handed over as carried.areaSqMils, whatever the
    // unit system.
    const calc::ConductorDc dc = calc::ConductorDcResults(conductor.units, v[kAmbient] + conductor.riseC, v[kLength],
                                                          carried.areaSqMils, conductor.conductors, carried.current);
    out.results[kCrossSection] = Shown(carried.area);
    out.results[kCurrent] = Shown(carried.current);
    out.results[kResistance] = Shown(dc.resistance);
    out.results[kPower] = Shown(dc.power);
    out.results[kPowerDbm] = Shown(dc.powerDbm);
    out.results[kVoltageDrop] = Shown(dc.voltageDrop);

    // No skin depth at DC (a frequency of zero or below).
    const calc::ConductorSkinDepth skin =
        calc::SkinDepthInConductor(conductor.units, v[kFrequency], conductor.thickness);
    out.results[kSkinDepth] = Shown(skin.depth);
    // The percentage is capped at 100 and shown as no value whenever the skin depth itself has no
    // finite answer, such as at DC.
    out.results[kSkinPercent] = !std::isfinite(skin.depth) ? kNoValue
                                : skin.percentage >= 100   ? 100
                                                           : Shown(skin.percentage);
}

// The family's only structure: every current analysis goes through AnalyseConductor with the
// inputs and results above.
const std::array<StructureInfo, 1> kStructures = {{
    {"conductor",
     "Conductor current",
     Family::Current,
     "conductor_external",
     kInputs,
     kResults,
     {},
     "current",
     AnalyseConductor},
}};

}  // namespace

std::span<const StructureInfo> CurrentStructures() { return kStructures; }

}  // namespace design::detail
