#include "calc/current/ipc_current_model.hpp"

#include <cmath>
#include <cstddef>

namespace calc {

namespace {

// Index of the first band whose lower bound the value reaches; the last band takes the rest
// (and anything that is not a number).
template <typename Band, std::size_t N, typename Bound>
std::size_t BandIndex(const std::array<Band, N>& bands, double value, Bound bound) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (value >= bound(bands[i])) return i;
    return N - 1;
}

std::size_t Ipc2152RiseRow(double riseC) {
    if (riseC <= 20) return 0;
    if (riseC < 60) return 1;
    if (riseC < 100) return 2;
    return 3;
}

std::size_t Ipc2152AreaColumn(double area, UnitSystem units) {
    const auto& bounds = units == UnitSystem::Metric ? kIpc2152AreaBoundsSqMm : kIpc2152AreaBoundsSqMils;
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (area >= bounds[i]) return i;
    return bounds.size();
}

}  // namespace

double IpcCoefficient(IpcVersion version, bool externalLayer) {
    return version == IpcVersion::Ipc2221A && externalLayer ? kIpcExternalK : kIpcInternalK;
}

double IpcCurrentCapacity(double areaSqMils, double riseC, double k) {
    return k * std::pow(riseC, kIpcRiseExponent) * std::pow(areaSqMils, kIpcAreaExponent);
}

double IpcAreaForCurrent(double currentA, double riseC, double k) {
    const double exponent = 1 / kIpcAreaExponent;
    return std::pow(currentA / (k * std::pow(riseC, kIpcRiseExponent)), exponent);
}

double Ipc2152Modifier(double riseC, double area, UnitSystem units) {
    const auto& table = units == UnitSystem::Metric ? kIpc2152FactorsMetric : kIpc2152FactorsImperial;
    return table[Ipc2152RiseRow(riseC)][Ipc2152AreaColumn(area, units)];
}

double BoardThicknessModifier(double thickness, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const std::size_t band = BandIndex(kBoardThicknessBands, thickness, [metric](const BoardThicknessBand& b) {
        return metric ? b.fromMm : b.fromMils;
    });
    return kBoardThicknessBands[band].factor;
}

double PlaneModifier(double distance, PlaneCopper plane, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const std::size_t band =
        BandIndex(kPlaneBands, distance, [metric](const PlaneBand& b) { return metric ? b.fromMm : b.fromMils; });
    return plane == PlaneCopper::TwoOunce ? kPlaneBands[band].twoOunce : kPlaneBands[band].halfOrOneOunce;
}

}  // namespace calc
