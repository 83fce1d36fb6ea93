#include "loss/loss_model.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include <Eigen/Dense>

#include "fieldsolver/boundary_elements.hpp"
#include "fieldsolver/line_constants.hpp"
#include "fieldsolver/loss_basis.hpp"

namespace loss {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Complex = std::complex<double>;

// A number as briefly as it reads back ("4.6", not "4.600000").
std::string Shortest(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::size_t Index(int n, int i, int j) { return static_cast<std::size_t>(i * n + j); }

bool SameMaterial(const Dielectric& a, const Dielectric& b) {
    return a.er == b.er && a.df == b.df && a.frequency == b.frequency && a.lowFrequency == b.lowFrequency &&
           a.highFrequency == b.highFrequency;
}

// The inverse of a small matrix (N x N row-major).
std::vector<double> Inverse(const std::vector<double>& a, int n) {
    const Eigen::MatrixXd m =
        Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(a.data(), n, n);
    const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> inverse = m.inverse();
    return {inverse.data(), inverse.data() + inverse.size()};
}

// The setup's own checks (before any solve): the section enters through its layer count and
// its thinnest conductor.
std::string CheckSetup(const LossSetup& setup, std::size_t layerCount, double thinnestCopper) {
    if (!(std::isfinite(setup.length) && setup.length > 0)) return "the length must be a finite number above 0";
    if (!(std::isfinite(setup.anchorFrequency) && setup.anchorFrequency > 0))
        return "the materials' frequency must be finite and above 0 Hz";
    if (!std::isfinite(setup.copper.Conductivity()))
        return "the copper's conductivity at that temperature is not a positive number";
    if (!setup.layers.empty() && setup.layers.size() != layerCount)
        return "give a material for every layer of the cross-section, or none";
    const SurfaceRoughness& roughness = setup.roughness;
    const std::pair<const Roughness*, const char*> faces[] = {{&roughness.top, "top"},
                                                              {&roughness.foot, "foot"},
                                                              {&roughness.sides, "side"},
                                                              {&roughness.planeBelow, "lower plane"},
                                                              {&roughness.planeAbove, "upper plane"}};
    for (const auto& [r, name] : faces) {
        if (std::string error = CheckRoughness(*r); !error.empty())
            return std::string("the ") + name + " roughness: " + error;
        if (r->model == RoughnessModel::None) continue;
        const double height = r->model == RoughnessModel::Huray ? r->rz : r->rq;
        const bool onTrace = r != &roughness.planeBelow && r != &roughness.planeAbove;
        if (onTrace && height >= thinnestCopper)
            return std::string("the ") + name + " roughness is taller than the copper is thick";
    }
    return {};
}

// The section's dielectrics as materials: each layer's (and the mask's) Er and loss tangent
// anchored at the setup's frequency unless the setup gives the material; layers of one material
// form one group, numbered in order of first appearance.
struct Grouping {
    std::vector<Dielectric> materials;
    std::vector<int> layerGroup;
    int maskGroup = -1;
};

Grouping GroupMaterials(const std::vector<fieldsolver::Layer>& layers, const std::optional<fieldsolver::Coating>& mask,
                        const LossSetup& setup) {
    Grouping out;
    auto groupOf = [&](const Dielectric& d) {
        for (std::size_t g = 0; g < out.materials.size(); ++g)
            if (SameMaterial(out.materials[g], d)) return static_cast<int>(g);
        out.materials.push_back(d);
        return static_cast<int>(out.materials.size() - 1);
    };
    auto materialOf = [&](double er, double tan, const std::optional<Dielectric>& given) {
        if (given) return *given;
        Dielectric d;
        d.er = er;
        d.df = tan;
        d.frequency = setup.anchorFrequency;
        return d;
    };
    for (std::size_t k = 0; k < layers.size(); ++k)
        out.layerGroup.push_back(groupOf(
            materialOf(layers[k].er, layers[k].lossTangent, setup.layers.empty() ? std::nullopt : setup.layers[k])));
    if (mask) out.maskGroup = groupOf(materialOf(mask->er, mask->lossTangent, setup.mask));
    return out;
}

// Each material's wideband model and its Er at the anchor (where the static solve holds); empty
// when one cannot be fitted, with the reason.
std::vector<LossModel::Material> FitMaterials(const std::vector<Dielectric>& materials, double anchorFrequency,
                                              std::string* error) {
    std::vector<LossModel::Material> out(materials.size());
    for (std::size_t g = 0; g < materials.size(); ++g) {
        std::string why;
        const std::optional<WidebandDebye> fitted = WidebandDebye::Fit(materials[g], &why);
        if (!fitted) {
            *error = "a dielectric of Er " + Shortest(materials[g].er) + ": " + why;
            return {};
        }
        out[g].model = *fitted;
        out[g].anchorEr = fitted->Er(anchorFrequency);
    }
    return out;
}

// The static solve's Er and a refitted material's: equal but for rounding (the fit reproduces Er
// at its anchor), or a different material that needs a solve of its own.
bool SameStaticEr(double solved, double refitted) { return std::abs(solved - refitted) <= 1e-12 * solved; }

// The per-unit-length values of one mode and what follows from them.
ModeValues Mode(double r, double rSmooth, double l, double g, double c, double omega, double length) {
    ModeValues m;
    m.r = r;
    m.l = l;
    m.g = g;
    m.c = c;
    const Complex z(r, omega * l), y(g, omega * c);
    Complex gamma = std::sqrt(z * y);
    if (gamma.real() < 0) gamma = -gamma;
    m.zo = z / gamma;  // sqrt(Z / Y) on the branch with a positive real part
    m.delay = gamma.imag() / omega;
    m.erEffective = std::pow(m.delay * fieldsolver::kSpeedOfLight, 2);
    const double zLossless = std::sqrt(l / c);
    m.alphaConductor = rSmooth / (2 * zLossless);
    m.alphaRoughness = (r - rSmooth) / (2 * zLossless);
    m.alphaDielectric = g * zLossless / 2;
    m.alphaTotal = gamma.real();
    m.dbPerMetre = kDbPerNeper * m.alphaTotal;
    m.dbPerInch = m.dbPerMetre * kMetresPerInch;
    m.dbForLength = m.dbPerMetre * length;
    return m;
}

ModeValues Nothing() {
    ModeValues m;
    m.r = m.l = m.g = m.c = m.erEffective = m.delay = kNaN;
    m.zo = {kNaN, kNaN};
    m.alphaConductor = m.alphaRoughness = m.alphaDielectric = m.alphaTotal = kNaN;
    m.dbPerMetre = m.dbPerInch = m.dbForLength = kNaN;
    return m;
}

struct Matrices {
    Rlgc rlgc;
    std::vector<double> rSmooth;
    double skinDepth = 0;
};

}  // namespace

Prepared Prepare(const fieldsolver::CrossSection& section, const LossSetup& setup) {
    auto refuse = [](std::string why) { return Prepared{std::nullopt, std::move(why)}; };
    double thinnest = INFINITY;
    for (const fieldsolver::Conductor& c : section.conductors) thinnest = std::min(thinnest, c.box.top - c.box.bottom);
    if (std::string error = CheckSetup(setup, section.layers.size(), thinnest); !error.empty()) return refuse(error);

    const Grouping grouping = GroupMaterials(section.layers, section.mask, setup);
    LossModel model;
    std::string error;
    model.materials_ = FitMaterials(grouping.materials, setup.anchorFrequency, &error);
    if (!error.empty()) return refuse(error);
    // The static solve at the anchor frequency, each layer at its material's Er there.
    fieldsolver::CrossSection solved = section;
    for (std::size_t k = 0; k < solved.layers.size(); ++k)
        solved.layers[k].er = model.materials_[static_cast<std::size_t>(grouping.layerGroup[k])].anchorEr;
    if (solved.mask) solved.mask->er = model.materials_[static_cast<std::size_t>(grouping.maskGroup)].anchorEr;

    fieldsolver::Options options;
    options.refinement = setup.refinement;
    options.picture = false;
    const fieldsolver::LossBasis basis =
        fieldsolver::SolveLossBasis(solved, options, grouping.layerGroup, grouping.maskGroup);
    if (!basis.error.empty()) return refuse(basis.error);

    const int n = basis.lineCount;
    model.lines_ = n;
    model.hasReturn_ = basis.grounded;
    model.capacitance_ = basis.capacitance;
    // The external inductance: a TEM line's L C0 = mu0 eps0 (the field outside the copper).
    model.inductance_ = Inverse(basis.vacuumCapacitance, n);
    for (double& v : model.inductance_) v *= kMu0 * fieldsolver::kEpsilon0;
    for (std::size_t g = 0; g < model.materials_.size(); ++g) model.materials_[g].share = basis.share[g];
    for (int s = 0; s < fieldsolver::kSurfaceKinds; ++s)
        model.surfaces_.push_back({{}, basis.currentIntegral[static_cast<std::size_t>(s)]});
    model.sectionLayers_ = section.layers;
    model.sectionMask_ = section.mask;
    model.layerGroup_ = grouping.layerGroup;
    model.maskGroup_ = grouping.maskGroup;
    model.copperArea_ = basis.copperArea;
    model.thinnestCopper_ = thinnest;
    model.SetCopper(setup, setup.copper.Conductivity());
    return {std::move(model), {}};
}

void LossModel::SetCopper(const LossSetup& setup, double conductivity) {
    setup_ = setup;
    conductivity_ = conductivity;
    const int n = lines_;
    dcResistance_.assign(static_cast<std::size_t>(n * n), 0.0);
    for (int k = 0; k < n; ++k)
        dcResistance_[Index(n, k, k)] = 1 / (conductivity * copperArea_[static_cast<std::size_t>(k)]);
    const Roughness surfaces[fieldsolver::kSurfaceKinds] = {setup.roughness.top, setup.roughness.foot,
                                                            setup.roughness.sides, setup.roughness.planeBelow,
                                                            setup.roughness.planeAbove};
    for (int s = 0; s < fieldsolver::kSurfaceKinds; ++s) surfaces_[static_cast<std::size_t>(s)].roughness = surfaces[s];
}

std::optional<Prepared> LossModel::WithMaterials(const LossSetup& setup) const {
    if (setup.refinement != setup_.refinement) return std::nullopt;
    if (std::string error = CheckSetup(setup, sectionLayers_.size(), thinnestCopper_); !error.empty())
        return Prepared{std::nullopt, std::move(error)};
    const Grouping grouping = GroupMaterials(sectionLayers_, sectionMask_, setup);
    if (grouping.layerGroup != layerGroup_ || grouping.maskGroup != maskGroup_) return std::nullopt;
    std::string error;
    std::vector<Material> materials = FitMaterials(grouping.materials, setup.anchorFrequency, &error);
    if (!error.empty()) return Prepared{std::nullopt, std::move(error)};
    for (std::size_t g = 0; g < materials.size(); ++g) {
        if (!SameStaticEr(materials_[g].anchorEr, materials[g].anchorEr)) return std::nullopt;
        // Expanded about the Er the static part was solved at.
        materials[g].anchorEr = materials_[g].anchorEr;
        materials[g].share = materials_[g].share;
    }
    LossModel model = *this;
    model.materials_ = std::move(materials);
    model.SetCopper(setup, setup.copper.Conductivity());
    return Prepared{std::move(model), {}};
}

namespace {

// R, L, G, C at one frequency, and the resistance as if every surface were smooth.
Matrices Evaluate(int n, double conductivity, double frequency, const std::vector<double>& dc,
                  const std::vector<double>& inductance, const std::vector<double>& capacitance,
                  const std::vector<LossModel::Surface>& surfaces, const std::vector<LossModel::Material>& materials) {
    Matrices out;
    Rlgc& m = out.rlgc;
    m.lines = n;
    const std::size_t size = static_cast<std::size_t>(n * n);
    const double omega = 2 * std::numbers::pi * frequency;
    out.skinDepth = SkinDepth(conductivity, frequency);
    const double rs = 1 / (conductivity * out.skinDepth);  // surface resistance, ohms

    std::vector<double> skin(size, 0.0), smooth(size, 0.0);
    for (const LossModel::Surface& s : surfaces) {
        const double k = RoughnessFactor(s.roughness, out.skinDepth);
        for (std::size_t e = 0; e < size; ++e) {
            skin[e] += rs * k * s.currentIntegral[e];
            smooth[e] += rs * s.currentIntegral[e];
        }
    }
    // DC blended into the skin effect per line: sqrt(Rdc^2 + Rskin^2) on the diagonal, which is
    // Rdc well below the frequency where the skin depth reaches the copper's half thickness and
    // Rskin well above it; off the diagonal (the shared return) only the skin part, since the
    // planes' DC resistance is none.
    auto blended = [&](const std::vector<double>& ac) {
        std::vector<double> r = ac;
        for (int k = 0; k < n; ++k) r[Index(n, k, k)] = std::hypot(dc[Index(n, k, k)], ac[Index(n, k, k)]);
        return r;
    };
    m.r = blended(skin);
    out.rSmooth = blended(smooth);
    // The internal inductance that goes with R: a good conductor's surface impedance is
    // (1 + j) Rs, so wLi = Rskin in the skin regime; scaled by Rskin / R per line so that it
    // levels off at low frequency at Rskin^2 / (w Rdc), which for a round wire is exactly the
    // DC internal inductance mu0 / 8 pi.
    m.l = inductance;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double ri = skin[Index(n, i, i)] / m.r[Index(n, i, i)],
                         rj = skin[Index(n, j, j)] / m.r[Index(n, j, j)];
            m.l[Index(n, i, j)] += skin[Index(n, i, j)] / omega * std::sqrt(ri * rj);
        }
    // Each material's Er(f) and loss to first order in its share of the capacitance (exact for
    // a homogeneous line).
    m.c = capacitance;
    m.g.assign(size, 0.0);
    for (const LossModel::Material& mat : materials) {
        const Complex eps = mat.model.Permittivity(frequency);
        const double real = eps.real() / mat.anchorEr - 1, loss = -eps.imag() / mat.anchorEr;
        for (std::size_t e = 0; e < size; ++e) {
            m.c[e] += real * mat.share[e];
            m.g[e] += omega * loss * mat.share[e];
        }
    }
    return out;
}

}  // namespace

Rlgc LossModel::RlgcAt(double frequency) const {
    return Evaluate(lines_, conductivity_, frequency, dcResistance_, inductance_, capacitance_, surfaces_, materials_)
        .rlgc;
}

FrequencyPoint LossModel::At(double frequency) const {
    FrequencyPoint p;
    p.frequency = frequency;
    const int n = lines_;
    if (!(std::isfinite(frequency) && frequency > 0)) {
        p.skinDepth = kNaN;
        p.lines.assign(static_cast<std::size_t>(n), Nothing());
        if (n >= 2) p.differential = p.common = Nothing();
        return p;
    }
    const Matrices m =
        Evaluate(n, conductivity_, frequency, dcResistance_, inductance_, capacitance_, surfaces_, materials_);
    p.rlgc = m.rlgc;
    p.skinDepth = m.skinDepth;
    const double omega = 2 * std::numbers::pi * frequency;
    const Rlgc& x = m.rlgc;
    for (int k = 0; k < n; ++k) {
        const std::size_t d = Index(n, k, k);
        p.lines.push_back(hasReturn_ ? Mode(x.r[d], m.rSmooth[d], x.l[d], x.g[d], x.c[d], omega, setup_.length)
                                     : Nothing());
    }
    if (n >= 2) {
        // Lines 0 and 1: differential V0 - V1 with currents +I, -I; common both at V, each I/2.
        auto series = [&](const std::vector<double>& v, double sign) {
            return v[Index(n, 0, 0)] + v[Index(n, 1, 1)] + sign * (v[Index(n, 0, 1)] + v[Index(n, 1, 0)]);
        };
        p.differential = Mode(series(x.r, -1), series(m.rSmooth, -1), series(x.l, -1), series(x.g, -1) / 4,
                              series(x.c, -1) / 4, omega, setup_.length);
        p.common = hasReturn_ ? Mode(series(x.r, 1) / 4, series(m.rSmooth, 1) / 4, series(x.l, 1) / 4, series(x.g, 1),
                                     series(x.c, 1), omega, setup_.length)
                              : Nothing();
    }
    return p;
}

std::vector<FrequencyPoint> LossModel::Sweep(const std::vector<double>& frequencies) const {
    std::vector<FrequencyPoint> out;
    out.reserve(frequencies.size());
    for (double f : frequencies) out.push_back(At(f));
    return out;
}

namespace {

double DbPerMetre(const LossModel& model, ModeChoice mode, double frequency) {
    const FrequencyPoint p = model.At(frequency);
    switch (mode.kind) {
        case ModeChoice::Kind::Line: return p.lines[static_cast<std::size_t>(mode.line)].dbPerMetre;
        case ModeChoice::Kind::Differential: return p.differential->dbPerMetre;
        case ModeChoice::Kind::Common: return p.common->dbPerMetre;
    }
    return kNaN;
}

std::string CheckMode(const LossModel& model, ModeChoice mode) {
    if (!model.hasReturn() && mode.kind != ModeChoice::Kind::Differential)
        return "with nothing grounded only the differential mode has a return";
    if (mode.kind == ModeChoice::Kind::Line)
        return mode.line >= 0 && mode.line < model.lineCount() ? "" : "there is no such line";
    return model.lineCount() >= 2 ? "" : "a single line has no differential or common mode";
}

double Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return kNaN;
}

}  // namespace

double LengthForBudget(const LossModel& model, ModeChoice mode, double budgetDb, double frequency, std::string* error) {
    if (std::string why = CheckMode(model, mode); !why.empty()) return Fail(error, why);
    if (!(std::isfinite(budgetDb) && budgetDb > 0))
        return Fail(error, "the loss budget must be a finite number of dB above 0");
    if (!(std::isfinite(frequency) && frequency > 0)) return Fail(error, "the frequency must be finite and above 0 Hz");
    const double perMetre = DbPerMetre(model, mode, frequency);
    if (!(perMetre > 0))
        return Fail(error, "the line has no loss at that frequency: any length stays within the budget");
    return budgetDb / perMetre;
}

double FrequencyForBudget(const LossModel& model, ModeChoice mode, double budgetDb, double length, double from,
                          double to, std::string* error) {
    if (std::string why = CheckMode(model, mode); !why.empty()) return Fail(error, why);
    if (!(std::isfinite(budgetDb) && budgetDb > 0))
        return Fail(error, "the loss budget must be a finite number of dB above 0");
    if (!(std::isfinite(length) && length > 0)) return Fail(error, "the length must be a finite number above 0");
    if (!(std::isfinite(from) && std::isfinite(to) && from > 0 && to > from))
        return Fail(error, "the search range must run upwards from above 0 Hz");
    auto excess = [&](double f) { return DbPerMetre(model, mode, f) * length - budgetDb; };
    if (excess(from) >= 0) return Fail(error, "the line already loses more than the budget at the lowest frequency");
    if (excess(to) < 0) return Fail(error, "the line stays within the budget up to the highest frequency");
    // Loss grows with frequency: bisection in log frequency to a relative 1e-9.
    double lo = std::log(from), hi = std::log(to);
    while (hi - lo > 1e-9) {
        const double mid = 0.5 * (lo + hi);
        (excess(std::exp(mid)) < 0 ? lo : hi) = mid;
    }
    return std::exp(0.5 * (lo + hi));
}

}  // namespace loss
