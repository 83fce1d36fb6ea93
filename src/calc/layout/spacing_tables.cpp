#include "calc/layout/spacing_tables.hpp"

namespace calc::layout {

double TabulatedSpacing(int band, SpacingDevice device, UnitSystem units) {
    const SpacingRow& row = units == UnitSystem::Metric ? kMetricSpacingMm[band] : kImperialSpacingMils[band];
    return row[static_cast<int>(device)];
}

double ExtrapolatedSpacing(SpacingDevice device, double volts, UnitSystem units) {
    const SpacingExtrapolation& line = kSpacingAbove500V[static_cast<int>(device)];
    if (units == UnitSystem::Metric) return line.metricBaseMm + (volts - 500) * line.metricSlopeMmPerVolt;
    return line.imperialBaseMils + (volts - 500) * line.imperialSlopeMilsPerVolt;
}

}  // namespace calc::layout
