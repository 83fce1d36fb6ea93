// The six cross-sections of the conductor impedance page: their inputs, results and restrictions
// as the designer lists them, each analysed by the same function the page calls. Base copper
// only, except the surface microstrip (base plus plating).
#include <array>

#include "calc/impedance/single_ended_structures.hpp"
#include "design/analysers.hpp"

namespace design::detail {

namespace {

using Q = Quantity;

// Width and Length build solvable length inputs, which a synthesis may take as its unknown and
// search over the shared length ranges; Width always gives the id "width".
constexpr InputInfo Width(std::string_view label, double mils, double mm) {
    return {"width", label, Q::Length, mils, mm, true, kLengthSearchMils, kLengthSearchMm};
}
constexpr InputInfo Length(std::string_view id, std::string_view label, double mils, double mm) {
    return {id, label, Q::Length, mils, mm, true, kLengthSearchMils, kLengthSearchMm};
}
// Base copper is solvable and is searched over the thickness range; plating and frequency below
// keep solvable false and empty search ranges.
constexpr InputInfo kBaseCopper = {"thickness", "Base copper thickness (T)", Q::Length,         0.7, 0.018,
                                   true,        kThicknessSearchMils,        kThicknessSearchMm};
constexpr InputInfo kPlating = {"plating", "Plating thickness", Q::Length, 1.4, 0.035};
// Er has no unit, so one search range and one default serve both unit systems.
constexpr InputInfo kEr = {"er", "Substrate Er", Q::Number, 4.6, 4.6, true, kErSearch, kErSearch};
// The default is the same in both unit systems because frequency is in MHz in both.
constexpr InputInfo kFrequency = {"frequency", "Frequency", Q::Frequency, 500, 500};

constexpr InputInfo kWidth = Width("Conductor width (W)", 5, 0.127);
constexpr InputInfo kHeight = Length("height", "Conductor height (H)", 10, 0.254);

// Every structure's inputs start with width and height; the rest follow in this order.
constexpr std::array kMicrostripInputs = {kWidth, kHeight, kBaseCopper, kPlating, kEr, kFrequency};
// H1 is the substrate thickness and H2 the conductor's height above the plane; the buried
// restriction flags when H2 + T is not below H1.
constexpr std::array kEmbeddedInputs = {kWidth, Length("height", "Substrate thickness (H1)", 10, 0.254),
                                        Length("height2", "Conductor height above the plane (H2)", 8, 0.2032),
                                        kBaseCopper, kEr};
constexpr std::array kStriplineInputs = {kWidth, kHeight, kBaseCopper, kEr};
constexpr std::array kOffsetInputs = {kWidth, Length("height", "Conductor height below the plane (H1)", 10, 0.254),
                                      Length("height2", "Conductor height above the plane (H2)", 8, 0.2032),
                                      kBaseCopper, kEr};
// Spacing is the third dimension here, at slot 2, checked by Accepts.
constexpr std::array kDualInputs = {kWidth, kHeight, Length("spacing", "Conductor spacing (C)", 8, 0.2032), kBaseCopper,
                                    kEr};
// The formula has no copper thickness; the field solver's section has the page's fixed copper
// (0.5 oz base, 1 oz plating) unless the designer is given another.
constexpr std::array kCoplanarInputs = {
    kWidth,
    kHeight,
    Length("gap", "Conductor gap (G)", 8, 0.2032),
    InputInfo{"thickness", "Base copper thickness (T; field solver only)", Q::Length, 0.7, 0.018},
    InputInfo{"plating", "Plating thickness (field solver only)", Q::Length, 1.4, 0.035},
    kEr};

// These slot indices are shared by every structure: width at 0 and height at 1. Slot 2 holds
// height2, spacing or gap where Accepts is asked to check a third dimension. In microstrip and
// stripline, slot 2 is the copper thickness, and AcceptsCopper checks it instead.
enum : std::size_t { kW, kH, kThird };

constexpr ResultInfo kZo = {"zo", "Zo", Q::Impedance};
constexpr ResultInfo kTpd = {"tpd", "Tpd", Q::Delay};
constexpr ResultInfo kCo = {"co", "Co", Q::Capacitance};
constexpr ResultInfo kLo = {"lo", "Lo", Q::Inductance};
constexpr ResultInfo kErEffective = {"er-effective", "Er effective", Q::Number};
// The offset stripline's model result stores an index into this list: 0 for narrow, 1 for wide.
constexpr std::array<std::string_view, 2> kModels = {"narrow", "wide"};

// Structures with line constants give Zo, Tpd, Co, Lo first; their own results follow.
enum : std::size_t { kZoResult, kTpdResult, kCoResult, kLoResult, kExtraResult };
// Er effective sits at kExtraResult (4); the surface and embedded microstrip analysers write it.
// The dual stripline shares the stripline results.
constexpr std::array kMicrostripResults = {kZo, kTpd, kCo, kLo, kErEffective};
constexpr std::array kStriplineResults = {kZo, kTpd, kCo, kLo};
constexpr ResultInfo kModel = {"model", "Calculation mode", Q::Choice, kModels};
constexpr std::array kOffsetResults = {kZo, kTpd, kCo, kLo, kModel};
// The coplanar guide has no line constants, so its analyser writes slots 0, 1 and 2 directly
// rather than through kZoResult and its neighbours.
constexpr std::array kCoplanarResults = {kZo, kErEffective, ResultInfo{"w-over-h", "W/H", Q::Number}};

// A restriction's position in its array is the bit index the analyser flags. Width, height and
// impedance range are bits 0, 1 and 2 for the embedded microstrip and the stripline; buried is bit
// 3 for the embedded microstrip only.
constexpr RestrictionInfo kWidthRange = {"width-range", "5 mils <= W <= 15 mils", "0.1269 mm <= W <= 0.3811 mm"};
constexpr RestrictionInfo kImpedanceRange = {"impedance-range", "40 ohms <= Zo <= 90 ohms", "40 ohms <= Zo <= 90 ohms"};
constexpr std::array kEmbeddedRestrictions = {
    kWidthRange,
    RestrictionInfo{"height-range", "5 mils <= H1 <= 15 mils", "0.1269 mm <= H1 <= 0.3811 mm"},
    kImpedanceRange,
    RestrictionInfo{"buried", "H2 + T < H1", "H2 + T < H1"},
};
// The page's text names 2H; its row has always tested H itself, and so does this flag.
constexpr std::array kStriplineRestrictions = {
    kWidthRange,
    RestrictionInfo{"height-range", "5 mils <= H <= 15 mils", "0.1269 mm <= H <= 0.3811 mm"},
    kImpedanceRange,
};
constexpr std::array kOffsetRestrictions = {RestrictionInfo{"off-centre", "H1 differs from H2 (else use the stripline)",
                                                            "H1 differs from H2 (else use the stripline)"}};
constexpr std::array kCoplanarRestrictions = {RestrictionInfo{"ratio-range", "0.1 < W/H < 2.0", "0.1 < W/H < 2.0"}};

// The checks every structure's compute routine makes first: Er, width, height, then the third
// dimension where the structure has one.
bool Accepts(Analysis& out, const Values& v, double er, std::string_view third) {
    // The negated comparisons also refuse NaN, since any comparison with NaN is false. Each
    // failure returns at once, so only the first refused input is named, in the order Er, width,
    // height, third.
    if (!(er > 1)) return Reject(out, "er must be greater than 1");
    if (!(v[kW] > 0)) return Reject(out, "width must be greater than 0");
    if (!(v[kH] > 0)) return Reject(out, "height must be greater than 0");
    // An empty `third` skips this check; otherwise `third` is itself the refusal message.
    if (!third.empty() && !(v[kThird] > 0)) return Reject(out, third);
    return true;
}

bool AcceptsCopper(Analysis& out, double thickness) {
    // Zero copper is accepted; a negative thickness or NaN is refused.
    if (!(thickness >= 0)) return Reject(out, "thickness must not be negative");
    return true;
}

// ShownImpedance keeps a positive, finite Zo; otherwise it records why in out.noAnswer and stores
// NaN. Tpd, Co and Lo fill slots 1 to 3.
void WriteLine(Analysis& out, double zo, const calc::LineConstants& line) {
    out.results[kZoResult] = ShownImpedance(out, "Zo", zo);
    out.results[kTpdResult] = ShownPositive(line.tpd);
    out.results[kCoResult] = ShownPositive(line.co);
    out.results[kLoResult] = ShownPositive(line.lo);
}

// The formulas take lengths in the page's units and are told which system by this flag.
bool Metric(calc::UnitSystem units) { return units == calc::UnitSystem::Metric; }

void AnalyseMicrostrip(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    // Slot indices follow kMicrostripInputs: thickness 2, plating 3, Er 4, frequency 5.
    enum : std::size_t { kT = 2, kPlating, kEr, kFrequency };
    if (!Accepts(out, v, v[kEr], {}) || !AcceptsCopper(out, v[kT])) return;
    if (!(v[kPlating] >= 0)) {
        Reject(out, "plating must not be negative");
        return;
    }
    if (!(v[kFrequency] >= 0)) {
        Reject(out, "frequency must not be negative");
        return;
    }
    // The formula sees one copper thickness, the sum of base and plating; with the Imperial
    // defaults that is 0.7 + 1.4 = 2.1 mils.
    const calc::MicrostripSolution line =
        calc::SolveMicrostrip(v[kW], v[kH], v[kT] + v[kPlating], v[kEr], v[kFrequency], Metric(units));
    WriteLine(out, line.zo, line.perLength);
    out.results[kExtraResult] = Shown(line.erEffective);
}

void AnalyseEmbedded(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    // Slot 2 is height2 here, so copper and Er move up to slots 3 and 4.
    enum : std::size_t { kT = 3, kEr };
    if (!Accepts(out, v, v[kEr], "height2 must be greater than 0") || !AcceptsCopper(out, v[kT])) return;
    const calc::EmbeddedMicrostripSolution line =
        calc::SolveEmbeddedMicrostrip(v[kW], v[kH], v[kThird], v[kT], v[kEr], Metric(units));
    WriteLine(out, line.zo, line.perLength);
    out.results[kExtraResult] = Shown(line.erEffective);
    // Bits 0 to 3 follow kEmbeddedRestrictions: width range, height range, impedance range,
    // buried. They are only flagged, and the results still stand.
    Flag(out, 0, !line.width.inside());
    Flag(out, 1, !line.height.inside());
    Flag(out, 2, !line.impedance.inside());
    Flag(out, 3, !line.buried);
}

void AnalyseStripline(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    // Stripline has no third dimension, so copper sits at slot 2 and Er at 3.
    enum : std::size_t { kT = 2, kEr };
    if (!Accepts(out, v, v[kEr], {}) || !AcceptsCopper(out, v[kT])) return;
    const calc::StriplineSolution line = calc::SolveStripline(v[kW], v[kH], v[kT], v[kEr], Metric(units));
    WriteLine(out, line.zo, line.perLength);
    // Bits 0 to 2 follow kStriplineRestrictions: width, height and impedance range.
    Flag(out, 0, !line.width.inside());
    Flag(out, 1, !line.height.inside());
    Flag(out, 2, !line.impedance.inside());
}

void AnalyseOffset(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kT = 3, kEr };
    if (!Accepts(out, v, v[kEr], "height2 must be greater than 0") || !AcceptsCopper(out, v[kT])) return;
    const calc::OffsetStriplineSolution line =
        calc::SolveOffsetStripline(v[kW], v[kH], v[kThird], v[kT], v[kEr], Metric(units));
    WriteLine(out, line.zo, line.perLength);
    // The chosen model is stored as its index into kModels.
    out.results[kExtraResult] = line.model == calc::OffsetStriplineModel::Narrow ? 0 : 1;
    // The single off-centre restriction counts as broken when the formula reports the line as
    // centred.
    Flag(out, 0, line.centred);
}

void AnalyseDual(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    // Spacing takes slot 2, so copper and Er sit at 3 and 4.
    enum : std::size_t { kT = 3, kEr };
    if (!Accepts(out, v, v[kEr], "spacing must be greater than 0") || !AcceptsCopper(out, v[kT])) return;
    const calc::DualStriplineSolution line =
        calc::SolveDualStripline(v[kW], v[kH], v[kThird], v[kT], v[kEr], Metric(units));
    WriteLine(out, line.zo, line.perLength);
}

// The unit system goes unused, since SolveCoplanarWaveguide takes no unit flag.
void AnalyseCoplanar(const StructureInfo&, calc::UnitSystem, const Values& v, Analysis& out) {
    enum : std::size_t { kT = 3, kPlating, kEr };
    // Copper and plating are checked but not passed to the formula, which has no copper thickness;
    // they matter only to the field solver's section.
    if (!Accepts(out, v, v[kEr], "gap must be greater than 0") || !AcceptsCopper(out, v[kT])) return;
    if (!(v[kPlating] >= 0)) {
        Reject(out, "plating must not be negative");
        return;
    }
    const calc::CoplanarWaveguideSolution line = calc::SolveCoplanarWaveguide(v[kW], v[kH], v[kThird], v[kEr]);
    // Slots follow kCoplanarResults: Zo, Er effective, W/H. Bit 0 is the W/H ratio range.
    out.results[0] = ShownImpedance(out, "Zo", line.zo);
    out.results[1] = Shown(line.erEffective);
    out.results[2] = Shown(line.widthOverHeight);
    Flag(out, 0, !line.ratioInside);
}

// Each entry holds id, label, family, page picture, inputs, results, restrictions, default target
// and analyser. Its input and result arrays must match the slot indices its analyser uses.
constexpr StructureInfo kStructures[] = {
    {"microstrip",
     "Surface microstrip",
     Family::SingleEnded,
     "microstrip",
     kMicrostripInputs,
     kMicrostripResults,
     {},
     "zo",
     AnalyseMicrostrip},
    {"embedded-microstrip", "Embedded microstrip", Family::SingleEnded, "microstrip_embed", kEmbeddedInputs,
     kMicrostripResults, kEmbeddedRestrictions, "zo", AnalyseEmbedded},
    {"stripline", "Stripline", Family::SingleEnded, "stripline", kStriplineInputs, kStriplineResults,
     kStriplineRestrictions, "zo", AnalyseStripline},
    {"offset-stripline", "Asymmetric stripline", Family::SingleEnded, "stripline_asym", kOffsetInputs, kOffsetResults,
     kOffsetRestrictions, "zo", AnalyseOffset},
    {"dual-stripline",
     "Dual stripline",
     Family::SingleEnded,
     "dual_stripline",
     kDualInputs,
     kStriplineResults,
     {},
     "zo",
     AnalyseDual},
    {"coplanar-waveguide", "Grounded coplanar waveguide", Family::SingleEnded, "coplanar_wave", kCoplanarInputs,
     kCoplanarResults, kCoplanarRestrictions, "zo", AnalyseCoplanar},
};

}  // namespace

// Structures() places these six first in the combined list.
std::span<const StructureInfo> SingleEndedStructures() { return kStructures; }

}  // namespace design::detail
