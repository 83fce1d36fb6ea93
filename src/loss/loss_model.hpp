#pragma once

// Per-unit-length RLGC(f) and the loss of any field-solver cross-section.
//
// The expensive, frequency-independent part is done once (Prepare: a static field solve, each
// dielectric's share of the capacitance, the high-frequency current distribution of every
// surface); each frequency then costs a few small matrix operations (LossModel::At).
//
//     loss::LossSetup setup;                          // copper at 20 degC, smooth, 1 inch
//     setup.roughness.foot = loss::RoughnessFromRq(loss::RoughnessModel::HammerstadJensen, 1e-6);
//     const loss::Prepared prepared = loss::Prepare(section, setup);
//     if (!prepared.model) report(prepared.error);
//     const loss::FrequencyPoint at = prepared.model->At(10e9);
//     use(at.lines[0].dbPerInch, at.lines[0].alphaDielectric);

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "loss/materials.hpp"
#include "loss/roughness.hpp"

namespace loss {

inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kDbPerNeper = 8.685889638065035;  // 20 / ln 10

struct LossSetup {
    Copper copper;
    SurfaceRoughness roughness;
    // The frequency at which the section's layer (and mask) Er and loss tangent hold; each is
    // turned into a wideband Debye material anchored there, unless given below.
    double anchorFrequency = 1e9;
    // Per layer of the section (same order; empty or a missing entry: from the section), and the
    // mask's material.
    std::vector<std::optional<Dielectric>> layers;
    std::optional<Dielectric> mask;
    double length = kMetresPerInch;  // m, for the insertion loss of the whole line
    int refinement = 0;              // the field solver's (fieldsolver::Options::refinement)
};

// Per-unit-length matrices, N x N row-major, SI (ohm/m, H/m, S/m, F/m). L includes the internal
// inductance that goes with R; C follows each dielectric's Er(f).
struct Rlgc {
    int lines = 0;
    std::vector<double> r, l, g, c;
};

// One propagating mode: a single line (its own row and column, the other lines at 0 V), or a
// pair's differential / common mode (for a symmetric pair exact; otherwise the conversion between
// them is neglected).
struct ModeValues {
    // The mode's per-unit-length values: differential R, L in series over both lines and G, C
    // across them; common R, L of both lines in parallel and G, C of both to ground.
    double r = 0, l = 0, g = 0, c = 0;
    std::complex<double> zo;  // characteristic impedance, ohms
    double erEffective = 0;   // (phase velocity / c)^-2
    double delay = 0;         // s/m, 1 / phase velocity
    // Attenuation in Np/m. The parts are the first-order (low-loss) terms: conductor as if
    // smooth R_smooth / 2Zo, roughness the rest of R / 2Zo, dielectric G Zo / 2, with Zo =
    // sqrt(L/C); `total` is Re(gamma) from the full R, L, G, C, which differs from their sum
    // by second-order terms (noticeable only where R approaches wL).
    double alphaConductor = 0, alphaRoughness = 0, alphaDielectric = 0, alphaTotal = 0;
    double dbPerMetre = 0, dbPerInch = 0;  // insertion loss, positive dB
    double dbForLength = 0;                // over LossSetup::length
};

struct FrequencyPoint {
    double frequency = 0;  // Hz
    Rlgc rlgc;
    double skinDepth = 0;                    // m
    std::vector<ModeValues> lines;           // per driven line
    std::optional<ModeValues> differential;  // two or more lines: lines 0 and 1
    std::optional<ModeValues> common;
};

// Which mode a budget question is about.
struct ModeChoice {
    enum class Kind { Line, Differential, Common } kind = Kind::Line;
    int line = 0;  // for Kind::Line
};

struct Prepared;

// The frequency-independent results of Prepare and the cheap per-frequency evaluation.
class LossModel {
public:
    int lineCount() const { return lines_; }
    // False for lines with nothing grounded (a pair without planes or ground conductors): only
    // the differential mode has a return; each line's and the common mode's values are then NaN,
    // and there are no single-ended S-parameters.
    bool hasReturn() const { return hasReturn_; }
    const LossSetup& setup() const { return setup_; }

    // The same cross-section with other materials (Df, copper, roughness, length), without a new
    // static solve: the materials refitted, each surface's roughness and the DC resistance set
    // again. The static part holds for them because the capacitance shares, the current
    // integrals and the copper areas depend on the geometry and each dielectric's Er at the
    // anchor alone. Nothing (std::nullopt) when that Er or the grouping of the layers into
    // materials would change, or the refinement: then Prepare again. Otherwise the model, or
    // why the setup is refused (as Prepare says it).
    std::optional<Prepared> WithMaterials(const LossSetup& setup) const;

    // Everything at `frequency` (Hz, > 0; at or below 0 every value is NaN).
    FrequencyPoint At(double frequency) const;
    std::vector<FrequencyPoint> Sweep(const std::vector<double>& frequencies) const;
    // Only the RLGC matrices (cheaper: for S-parameters).
    Rlgc RlgcAt(double frequency) const;

    // The DC resistance matrix (diagonal: each line's own copper, ohm/m; the planes' is none).
    const std::vector<double>& dcResistance() const { return dcResistance_; }
    // The static capacitance and external inductance at the anchor, N x N.
    const std::vector<double>& staticCapacitance() const { return capacitance_; }
    const std::vector<double>& externalInductance() const { return inductance_; }

    // The data the per-frequency step works on (filled by Prepare).
    struct Surface {
        Roughness roughness;
        std::vector<double> currentIntegral;  // N x N: integral of Js_i Js_j over the surface, 1/m
    };
    struct Material {
        WidebandDebye model;
        double anchorEr = 1;
        std::vector<double> share;  // N x N: dC/dEr of every dielectric of this material, F/m
    };

private:
    friend Prepared Prepare(const fieldsolver::CrossSection& section, const LossSetup& setup);
    LossModel() = default;

    // Sets the setup, the conductivity, the DC resistance and the surfaces' roughness.
    void SetCopper(const LossSetup& setup, double conductivity);

    int lines_ = 0;
    bool hasReturn_ = true;
    LossSetup setup_;
    double conductivity_ = 0;
    std::vector<double> dcResistance_, capacitance_, inductance_;
    // What WithMaterials checks a new setup against and builds from: the section's layer and
    // mask dielectrics as Prepare found them, their grouping into materials, the copper.
    std::vector<fieldsolver::Layer> sectionLayers_;
    std::optional<fieldsolver::Coating> sectionMask_;
    std::vector<int> layerGroup_;
    int maskGroup_ = -1;
    std::vector<double> copperArea_;
    double thinnestCopper_ = 0;
    std::vector<Surface> surfaces_;
    std::vector<Material> materials_;
};

struct Prepared {
    std::optional<LossModel> model;
    std::string error;  // why there is no model: the section refused, or the setup impossible
};

// The static part: solves the section once (and once more per distinct dielectric for its share
// of the capacitance). Refuses a section without copper thickness (the skin-effect resistance of
// a sheet's edge is unbounded), a single line with nothing grounded, roughness taller than the
// copper, Df >= 1, a length <= 0.
Prepared Prepare(const fieldsolver::CrossSection& section, const LossSetup& setup);

// The longest line of this cross-section whose loss at `frequency` stays within `budgetDb`
// (metres); NaN with `error` set when there is none (no loss, a budget <= 0, ...).
double LengthForBudget(const LossModel& model, ModeChoice mode, double budgetDb, double frequency,
                       std::string* error = nullptr);

// The frequency at which a line of `length` (m) reaches `budgetDb`, searched between `from` and
// `to` (Hz); NaN with `error` set when it stays below the budget there (or is above it at
// `from`).
double FrequencyForBudget(const LossModel& model, ModeChoice mode, double budgetDb, double length, double from = 1e6,
                          double to = 1e12, std::string* error = nullptr);

}  // namespace loss
