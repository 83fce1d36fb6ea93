#include "loss/roughness.hpp"

#include <cmath>
#include <numbers>

namespace loss {

namespace {

// The ten-point height of a foil is about six times its RMS height (a common rule for treated
// copper); used only to convert one into the other when a model wants the other.
constexpr double kRzPerRq = 6;

// The "cannonball" reading of Huray's snowball model: equal spheres stacked as a square pyramid,
// 3 x 3 on the tile, 2 x 2 on them and one on top (14 spheres), the tile a square of side 6r that
// the bottom layer just covers. The stack stands 2r + 2 sqrt(2) r tall, which is taken as Rz.
constexpr double kSpheres = 14;
constexpr double kTileSide = 6;                           // in sphere radii
const double kStackHeight = 2 + 2 * std::numbers::sqrt2;  // in sphere radii

double HurayFactor(double rz, double delta) {
    const double r = rz / kStackHeight;
    const double surfaceRatio = kSpheres * 4 * std::numbers::pi / (kTileSide * kTileSide);
    // Each sphere's share of the power absorbed, against the flat tile's (Huray):
    // (3/2) (4 pi r^2 / A) / (1 + delta/r + delta^2 / (2 r^2)).
    return 1 + 1.5 * surfaceRatio / (1 + delta / r + delta * delta / (2 * r * r));
}

}  // namespace

Roughness RoughnessFromRq(RoughnessModel model, double rq) {
    return {model, rq, model == RoughnessModel::Huray ? kRzPerRq * rq : 0};
}

Roughness RoughnessFromRz(RoughnessModel model, double rz) {
    return {model, model == RoughnessModel::Huray ? 0 : rz / kRzPerRq, rz};
}

double RoughnessFactor(const Roughness& roughness, double skinDepth) {
    switch (roughness.model) {
        case RoughnessModel::None: return 1;
        case RoughnessModel::HammerstadJensen: {
            const double ratio = roughness.rq / skinDepth;
            return 1 + 2 / std::numbers::pi * std::atan(1.4 * ratio * ratio);
        }
        case RoughnessModel::Huray: return roughness.rz > 0 ? HurayFactor(roughness.rz, skinDepth) : 1;
        case RoughnessModel::Groisse:
            return roughness.rq > 0 ? 1 + std::exp(-std::pow(skinDepth / (2 * roughness.rq), 1.6)) : 1;
    }
    return 1;
}

std::string CheckRoughness(const Roughness& roughness) {
    const bool usesRz = roughness.model == RoughnessModel::Huray;
    const double value = usesRz ? roughness.rz : roughness.rq;
    if (roughness.model == RoughnessModel::None) return {};
    if (!std::isfinite(value) || value < 0)
        return std::string(usesRz ? "Rz" : "Rq") + " must be a finite height of at least 0";
    return {};
}

const char* RoughnessModelName(RoughnessModel model) {
    switch (model) {
        case RoughnessModel::None: return "none";
        case RoughnessModel::HammerstadJensen: return "hammerstad-jensen";
        case RoughnessModel::Huray: return "huray";
        case RoughnessModel::Groisse: return "groisse";
    }
    return "none";
}

bool ParseRoughnessModel(const std::string& name, RoughnessModel* model) {
    for (RoughnessModel m :
         {RoughnessModel::None, RoughnessModel::HammerstadJensen, RoughnessModel::Huray, RoughnessModel::Groisse})
        if (name == RoughnessModelName(m)) {
            *model = m;
            return true;
        }
    return false;
}

}  // namespace loss
