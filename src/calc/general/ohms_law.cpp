#include "calc/general/ohms_law.hpp"

namespace calc {

OhmsLawResult OhmsLaw(OhmsLawUnknown unknown, double first, double second) {
    switch (unknown) {
        case OhmsLawUnknown::Amps: {
            const double volts = first;
            const double amps = volts / second;
            return {amps, volts * amps};
        }
        case OhmsLawUnknown::Ohms: {
            const double volts = first;
            const double amps = second;
            return {volts / amps, volts * amps};
        }
        case OhmsLawUnknown::Volts: break;
    }
    const double amps = first;
    const double volts = amps * second;
    return {volts, volts * amps};
}

LedResistorResult LedSeriesResistor(double supplyVolts, double forwardVolts, double currentMilliamps) {
    const double amps = currentMilliamps * 0.001;
    const double drop = supplyVolts - forwardVolts;
    return {drop / amps, drop * amps};
}

DividerResult ResistorDivider(double volts, std::span<const double> ohms) {
    DividerResult result{};
    result.totalOhms = 0;
    for (double r : ohms) result.totalOhms += r;
    result.amps = volts / result.totalOhms;
    for (size_t k = 0; k < ohms.size() && k < result.volts.size(); ++k) {
        result.volts[k] = ohms[k] * result.amps;
        result.watts[k] = result.volts[k] * result.amps;
    }
    return result;
}

}  // namespace calc
