#pragma once

// A board's layer stack and its impedance rules, as plain data. Lengths in metres, frequencies
// in hertz, impedances in ohms. Layers are listed from the top of the board to the bottom; a
// rule names its routing layers by their index in that list (stackup_edit.hpp keeps those
// indices right when layers are inserted, removed or moved).
//
//     stackup::Stackup board = stackup::Template(4);              // templates.hpp
//     board.rules.push_back({"50R", stackup::RuleKind::SingleEnded, 50, {10, true},
//                            {{1, 0.2e-3}}});                       // width 0.2 mm on layer index 1
//     const stackup::LayerResult r = stackup::Evaluate(board, 0, 0);  // impedance.hpp

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loss/roughness.hpp"

namespace stackup {

enum class LayerKind { Mask, Copper, Dielectric };
enum class CopperRole { Signal, Plane, Mixed };
enum class DielectricKind { Core, Prepreg };

// The frequency dielectric constants are quoted at unless a layer says otherwise.
inline constexpr double kDefaultFrequency = 1e9;

// One layer of the stack. Which members mean something depends on the kind:
// - Mask: thickness, er, lossTangent, frequency; `material` a free text.
// - Copper: name ("L1", "F.Cu"), thickness, role, roughness. A plane is a reference for the
//   traces of other layers; signal and mixed layers carry traces.
// - Dielectric: dielectric (core or prepreg), `material` a free text, thickness, er,
//   lossTangent, frequency. A prepreg next to a copper layer flows into the gaps between its
//   traces.
struct Layer {
    LayerKind kind = LayerKind::Dielectric;
    std::string name;      // copper layers
    std::string material;  // dielectric and mask layers; may be empty
    double thickness = 0;  // m
    double er = 1;
    double lossTangent = 0;
    double frequency = kDefaultFrequency;  // Hz: where er and lossTangent hold
    CopperRole role = CopperRole::Signal;
    DielectricKind dielectric = DielectricKind::Core;
    double roughness = 0;  // copper: RMS height Rq of its surfaces (m); 0 is smooth
    bool operator==(const Layer&) const = default;
};

// Copper foil weight to thickness: 1 oz/ft^2 is 35 um (0.5 oz 18 um, 2 oz 70 um, ...).
double CopperThicknessOfWeight(double ounces);

enum class RuleKind { SingleEnded, Differential, CoplanarSingle, CoplanarDifferential };

// The words files and the command line use: "single-ended", "differential", "coplanar-single",
// "coplanar-differential"; "signal", "plane", "mixed"; a layer's kind "mask", "copper", "core",
// "prepreg".
std::string_view RuleKindWord(RuleKind kind);
std::string_view CopperRoleWord(CopperRole role);
std::string_view LayerKindWord(const Layer& layer);

// Single-ended kinds aim at Zo, differential kinds at Zdiff.
bool IsDifferential(RuleKind kind);
bool IsCoplanar(RuleKind kind);

// How far the result may lie from the target: in ohms, or in percent of the target.
struct Tolerance {
    double value = 10;
    bool percent = true;
    bool operator==(const Tolerance&) const = default;
};

// The reference planes of a trace: indices of copper layers in Stackup::layers, above and
// below it; empty on a side with no plane.
struct References {
    std::optional<int> above, below;
    bool operator==(const References&) const = default;
};

// A rule's geometry on one routing layer. Widths are the foot of the trace (the face on the
// laminate it was etched from); spacing is edge to edge between the two feet of a pair; the
// pour gap is from a trace's foot to the foot of the coplanar ground pour beside it.
struct RuleLayer {
    int layer = 0;  // index of a signal or mixed copper layer
    double width = 0;
    double spacing = 0;                      // differential kinds
    double pourGap = 0;                      // coplanar kinds
    std::optional<References> references{};  // empty: the nearest planes (ReferencePlanes)
    bool operator==(const RuleLayer&) const = default;
};

struct Rule {
    std::string name;
    RuleKind kind = RuleKind::SingleEnded;
    double target = 50;  // ohms: Zo, or Zdiff for the differential kinds
    Tolerance tolerance{};
    std::vector<RuleLayer> layers;
    bool operator==(const Rule&) const = default;
};

struct Stackup {
    std::string name;
    // A template's values are typical ones for FR-4, not a fabricator's; said so in reports.
    bool typical = false;
    // Trapezoidal etch: each side of a trace is undercut by thickness / etchFactor at the top;
    // 0 leaves traces rectangular.
    double etchFactor = 0;
    // The loss column: each rule layer's loss per inch at this frequency (Hz), copper roughness
    // by this model from each copper layer's Rq; 0: no loss column.
    double lossFrequency = 0;
    loss::RoughnessModel roughnessModel = loss::RoughnessModel::HammerstadJensen;
    std::vector<Layer> layers;  // top to bottom
    std::vector<Rule> rules;
    // Equal stacks give equal answers: a window can compare the stack an answer was computed
    // for with the one it now shows and drop a stale answer.
    bool operator==(const Stackup&) const = default;
};

// ---- derived from the layers ----

double TotalThickness(const Stackup& stackup);  // every layer, masks included (m)

// The indices of the copper layers, top to bottom.
std::vector<int> CopperLayers(const Stackup& stackup);

// The nearest plane layers above and below copper layer `layer`.
References ReferencePlanes(const Stackup& stackup, int layer);

// The planes a rule layer uses: its override, else the nearest planes.
References ReferencesOf(const Stackup& stackup, const RuleLayer& ruleLayer);

// Mirror symmetry about the middle of the stack (kinds, thicknesses, Er, copper roles):
// empty when symmetric, else the first pair of layers that differ ("layers 2 and 7 differ in
// thickness"). Asymmetric boards bow in lamination.
std::string SymmetryProblem(const Stackup& stackup);

// Empty when the stack and its rules can be solved; otherwise the first problem with its place,
// layers and rules numbered from 1: `layer 4: thickness must be a positive length`,
// `rule 2 ("100R diff") layer 3: a rule cannot route on a plane layer`.
std::string CheckStackup(const Stackup& stackup);

}  // namespace stackup
