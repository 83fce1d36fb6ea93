#include "calc/layout/wire_gauges.hpp"

namespace calc::layout {

double WireDiameterMils(double diameter, UnitSystem units) {
    if (units == UnitSystem::Metric) return diameter * kInchesPerMm * kMilsPerInch;
    return diameter * kMilsPerInch;
}

double PowerTransmissionAmps(double diameterMils) { return diameterMils * diameterMils / kCircularMilsPerAmp; }

}  // namespace calc::layout
