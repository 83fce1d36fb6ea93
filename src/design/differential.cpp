// The six coupled cross-sections of the differential pair page: their inputs, results and
// restrictions as the designer lists them, each solved by the function the page calls.
#include <array>

#include "calc/impedance/differential_pairs.hpp"
#include "design/analysers.hpp"

namespace design::detail {

namespace {

using Q = Quantity;

// Every length made through this helper can be searched over the analysers' full length range in
// either unit system.
constexpr InputInfo Length(std::string_view id, std::string_view label, double mils, double mm) {
    return {id, label, Q::Length, mils, mm, true, kLengthSearchMils, kLengthSearchMm};
}
constexpr InputInfo kWidth = Length("width", "Conductor width (W)", 10, 0.254);
constexpr InputInfo kSpacing = Length("spacing", "Conductor spacing (S)", 5, 0.127);
// Copper thickness is searchable over the narrower thickness range; plating, below, gets no search
// range.
constexpr InputInfo kBaseCopper = {"thickness", "Base copper thickness (T)", Q::Length,         0.7, 0.018,
                                   true,        kThicknessSearchMils,        kThicknessSearchMm};
constexpr InputInfo kPlating = {"plating", "Plating thickness", Q::Length, 1.4, 0.035};
constexpr InputInfo kEr = {"er", "Substrate Er", Q::Number, 4.6, 4.6, true, kErSearch, kErSearch};

// Every structure uses the ids "height" and "height2", whatever the label, so only the label tells
// H apart from H1 or a substrate thickness.
constexpr InputInfo Height(std::string_view label) { return Length("height", label, 15, 0.381); }
constexpr InputInfo Height2(std::string_view label) { return Length("height2", label, 5, 0.127); }

// Width, spacing and height come first in every structure; what follows is each one's own.
enum : std::size_t { kW, kS, kH };

// After W, S and H come T at 3, plating at 4 and Er at 5, the indices AnalyseExternal declares.
// The lists without plating have Er at 4, and the offset and embedded lists put H2 at 3.
constexpr std::array kExternalInputs = {kWidth,      kSpacing, Height("Conductor height above the plane (H)"),
                                        kBaseCopper, kPlating, kEr};
constexpr std::array kSymmetricInputs = {kWidth, kSpacing, Height("Plane to plane distance (H)"), kBaseCopper, kEr};
constexpr std::array kOffsetInputs = {kWidth,
                                      kSpacing,
                                      Height("Conductor height above the plane (H1)"),
                                      Height2("Conductor height below the plane (H2)"),
                                      kBaseCopper,
                                      kEr};
constexpr std::array kEmbeddedInputs = {
    kWidth,      kSpacing, Height("Conductor height above the plane (H1)"), Height2("Substrate thickness (H2)"),
    kBaseCopper, kEr};
constexpr std::array kShieldedInputs = {kWidth, kSpacing, Height("Plane to plane distance (H)"), kBaseCopper, kEr};
constexpr std::array kUnshieldedInputs = {kWidth, kSpacing, Height("Substrate thickness (H)"), kBaseCopper, kEr};

constexpr ResultInfo kZo = {"zo", "Zo", Q::Impedance};
constexpr ResultInfo kZdiff = {"zdiff", "Zdifferential", Q::Impedance};
constexpr ResultInfo kWidthRatio = {"w-over-h", "W/H", Q::Number};
constexpr ResultInfo kSpacingRatio = {"s-over-h", "S/H", Q::Number};
constexpr std::array kEdgeResults = {kZo, kZdiff, kWidthRatio, kSpacingRatio};
// Broadside pairs have no single-line Zo, so Zdiff moves to index 0. WritePair follows that shift.
constexpr std::array kBroadsideResults = {kZdiff, kWidthRatio, kSpacingRatio};

constexpr RestrictionInfo kWidthRatioRange = {"width-ratio", "0.1 <= W/H <= 3.0", "0.1 <= W/H <= 3.0"};
constexpr RestrictionInfo kSpacingRatioRange = {"spacing-ratio", "0.1 <= S/H <= 3.0", "0.1 <= S/H <= 3.0"};
// Restriction positions are bit numbers for Flag: 0 for W/H, 1 for S/H, and on the offset pair 2
// for the centred case.
constexpr std::array kRatioRestrictions = {kWidthRatioRange, kSpacingRatioRange};
constexpr std::array kOffsetRestrictions = {
    kWidthRatioRange, kSpacingRatioRange,
    RestrictionInfo{"off-centre", "H1 differs from H2 (else use the symmetric pair)",
                    "H1 differs from H2 (else use the symmetric pair)"}};

// The shared checks of all six page pairs, in the order they are reported. Negated comparisons
// make a NaN fail each one.
bool Accepts(Analysis& out, const Values& v, double er, double thickness) {
    if (!(er >= 1)) return Reject(out, "er must be at least 1");
    if (!(v[kW] > 0)) return Reject(out, "width must be greater than 0");
    if (!(v[kS] > 0)) return Reject(out, "spacing must be greater than 0");
    if (!(v[kH] > 0)) return Reject(out, "height must be greater than 0");
    if (!(thickness >= 0)) return Reject(out, "thickness must not be negative");
    return true;
}

bool AcceptsHeight2(Analysis& out, double height2) {
    if (!(height2 > 0)) return Reject(out, "height2 must be greater than 0");
    return true;
}

// The results and ratio rows of a pair: Zo (edge-coupled pairs only), Zdiff, W/H and S/H.
void WritePair(Analysis& out, calc::DiffPairStructure structure, const calc::PairSolution& pair) {
    // Edge-coupled pairs write Zo, Zdiff, W/H, S/H to indices 0 to 3; broadside pairs write Zdiff,
    // W/H, S/H to 0 to 2. The results list of each structure must follow that layout.
    std::size_t next = 0;
    if (!calc::IsBroadside(structure)) out.results[next++] = ShownImpedance(out, "Zo", pair.impedance.zo);
    out.results[next++] = ShownImpedance(out, "Zdiff", pair.impedance.zdiff);
    out.results[next++] = Shown(pair.widthRatio);
    out.results[next] = Shown(pair.spacingRatio);
    // The ratio bits are set even when an impedance has no answer, because the ratios come
    // straight from the solution.
    Flag(out, 0, !calc::RatioWithinRestriction(pair.widthRatio));
    Flag(out, 1, !calc::RatioWithinRestriction(pair.spacingRatio));
}

// The page's solve of the pair; `height2` is 0 for the pairs that have none.
calc::PairSolution Solve(calc::DiffPairStructure structure, calc::UnitSystem units, const Values& v, double height2,
                         double thickness, double er) {
    // The field order of calc::PairLengths: width, spacing, height, height2, thickness. The unit
    // system goes in as a metric flag.
    const calc::PairLengths lengths = {v[kW], v[kS], v[kH], height2, thickness};
    return calc::SolvePair(structure, lengths, er, units == calc::UnitSystem::Metric);
}

void AnalyseExternal(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kT = 3, kPlating, kEr };
    if (!Accepts(out, v, v[kEr], v[kT])) return;
    if (!(v[kPlating] >= 0)) {
        Reject(out, "plating must not be negative");
        return;
    }
    constexpr auto kPair = calc::DiffPairStructure::EdgeCpldExt;
    // Only the external pair passes its thickness through calc::PairThickness, the one place
    // plating enters.
    const double t = calc::PairThickness(kPair, v[kT], v[kPlating]);
    WritePair(out, kPair, Solve(kPair, units, v, 0, t, v[kEr]));
}

void AnalyseSymmetric(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kT = 3, kEr };
    if (!Accepts(out, v, v[kEr], v[kT])) return;
    constexpr auto kPair = calc::DiffPairStructure::EdgeCpldIntSym;
    WritePair(out, kPair, Solve(kPair, units, v, 0, v[kT], v[kEr]));
}

void AnalyseOffset(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kH2 = 3, kT, kEr };
    // Short-circuit order: if the shared checks already refused the inputs, height2 is not
    // checked.
    if (!Accepts(out, v, v[kEr], v[kT]) || !AcceptsHeight2(out, v[kH2])) return;
    constexpr auto kPair = calc::DiffPairStructure::EdgeCpldIntAsym;
    const calc::PairSolution pair = Solve(kPair, units, v, v[kH2], v[kT], v[kEr]);
    WritePair(out, kPair, pair);
    // The off-centre restriction counts as broken when the solver reports the pair as centred.
    Flag(out, 2, pair.centred);
}

void AnalyseEmbedded(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kH2 = 3, kT, kEr };
    if (!Accepts(out, v, v[kEr], v[kT]) || !AcceptsHeight2(out, v[kH2])) return;
    constexpr auto kPair = calc::DiffPairStructure::EdgeCpldEmbed;
    WritePair(out, kPair, Solve(kPair, units, v, v[kH2], v[kT], v[kEr]));
}

// A broadside stack the page refuses (and corrects to 4 T + S) is refused here.
bool AcceptsBroadside(Analysis& out, const Values& v, double t) {
    // The test is calc::BroadsideHeightTooSmall with H, T and S; the message gives the rule this
    // analysis states.
    if (calc::BroadsideHeightTooSmall(v[kH], t, v[kS]))
        return Reject(out, "height must be greater than 2 thickness + spacing");
    return true;
}

void AnalyseShielded(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kT = 3, kEr };
    // The general checks run first, so a non-positive spacing or height is reported as such before
    // the broadside stack test.
    if (!Accepts(out, v, v[kEr], v[kT]) || !AcceptsBroadside(out, v, v[kT])) return;
    constexpr auto kPair = calc::DiffPairStructure::BroadCpldShld;
    WritePair(out, kPair, Solve(kPair, units, v, 0, v[kT], v[kEr]));
}

void AnalyseUnshielded(const StructureInfo&, calc::UnitSystem units, const Values& v, Analysis& out) {
    enum : std::size_t { kT = 3, kEr };
    if (!Accepts(out, v, v[kEr], v[kT]) || !AcceptsBroadside(out, v, v[kT])) return;
    constexpr auto kPair = calc::DiffPairStructure::BroadCpldNShld;
    WritePair(out, kPair, Solve(kPair, units, v, 0, v[kT], v[kEr]));
}

// Page list order; each entry pairs its inputs, results, restrictions and analysis function, and
// the index layouts above must agree within each entry.
constexpr StructureInfo kStructures[] = {
    {"edge-coupled-microstrip", "Edge coupled external", Family::Differential, "diffpair_edge_external",
     kExternalInputs, kEdgeResults, kRatioRestrictions, "zdiff", AnalyseExternal},
    {"edge-coupled-stripline", "Edge coupled internal symmetric", Family::Differential,
     "diffpair_edge_internal_symmetric", kSymmetricInputs, kEdgeResults, kRatioRestrictions, "zdiff", AnalyseSymmetric},
    {"edge-coupled-offset-stripline", "Edge coupled internal asymmetric", Family::Differential,
     "diffpair_edge_internal_asymmetric", kOffsetInputs, kEdgeResults, kOffsetRestrictions, "zdiff", AnalyseOffset},
    {"edge-coupled-embedded-microstrip", "Edge coupled embedded", Family::Differential, "diffpair_edge_embedded",
     kEmbeddedInputs, kEdgeResults, kRatioRestrictions, "zdiff", AnalyseEmbedded},
    {"broadside-coupled-shielded", "Broadside coupled shielded", Family::Differential, "diffpair_broadside_shielded",
     kShieldedInputs, kBroadsideResults, kRatioRestrictions, "zdiff", AnalyseShielded},
    {"broadside-coupled-unshielded", "Broadside coupled unshielded", Family::Differential,
     "diffpair_broadside_unshielded", kUnshieldedInputs, kBroadsideResults, kRatioRestrictions, "zdiff",
     AnalyseUnshielded},
};

// An edge-coupled surface pair between coplanar ground pours: no page has it and no formula,
// the field solver gives its impedances; the analysis checks the inputs and gives the ratios.
constexpr std::array kGroundedCoplanarInputs = {kWidth,
                                                kSpacing,
                                                Length("gap", "Gap to the coplanar ground (G)", 5, 0.127),
                                                Height("Conductor height above the plane (H)"),
                                                kBaseCopper,
                                                kPlating,
                                                kEr};
// Only ratios are listed, because the impedances of this pair come from the field solver alone.
constexpr std::array kGroundedCoplanarResults = {kWidthRatio, kSpacingRatio, ResultInfo{"g-over-h", "G/H", Q::Number}};

// The units are ignored because every result is a ratio of two lengths in the same unit. Defaults
// W = 10, S = 5, G = 5, H = 15 give W/H ≈ 0.667, S/H ≈ 0.333 and G/H ≈ 0.333.
void AnalyseGroundedCoplanar(const StructureInfo&, calc::UnitSystem, const Values& v, Analysis& out) {
    enum : std::size_t { kG = 2, kHeight, kT, kPlating, kEr };
    if (!(v[kEr] >= 1)) Reject(out, "er must be at least 1");
    else if (!(v[kW] > 0)) Reject(out, "width must be greater than 0");
    else if (!(v[kS] > 0)) Reject(out, "spacing must be greater than 0");
    else if (!(v[kG] > 0)) Reject(out, "gap must be greater than 0");
    else if (!(v[kHeight] > 0)) Reject(out, "height must be greater than 0");
    else if (!(v[kT] >= 0)) Reject(out, "thickness must not be negative");
    else if (!(v[kPlating] >= 0)) Reject(out, "plating must not be negative");
    // The else-if chain records only the first failure; this test stops before any ratio is
    // written.
    if (!out.valid()) return;
    out.results[0] = Shown(v[kW] / v[kHeight]);
    out.results[1] = Shown(v[kS] / v[kHeight]);
    out.results[2] = Shown(v[kG] / v[kHeight]);
}

// Kept apart from kStructures so that the page's six pairs keep their list positions.
const std::array<StructureInfo, 1> kFieldOnlyStructures = {{
    {"grounded-coplanar-pair",
     "Grounded coplanar differential pair (field solver)",
     Family::Differential,
     "diffpair_edge_external",
     kGroundedCoplanarInputs,
     kGroundedCoplanarResults,
     {},
     "w-over-h",
     AnalyseGroundedCoplanar},
}};

}  // namespace

std::span<const StructureInfo> DifferentialStructures() { return kStructures; }

std::span<const StructureInfo> FieldOnlyStructures() { return kFieldOnlyStructures; }

}  // namespace design::detail
