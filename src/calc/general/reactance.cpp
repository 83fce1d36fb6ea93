#include "calc/general/reactance.hpp"

#include <cmath>

namespace calc {

namespace {
constexpr double kTwoPi = 6.28318;  // the program's 2 pi
}  // namespace

double Hertz(double value, FrequencyScale scale) {
    switch (scale) {
        case FrequencyScale::MHz: return value * 1000000;
        case FrequencyScale::KHz: return value * 1000;
        case FrequencyScale::Hz: break;
    }
    return value;
}

double Farads(double value, CapacitanceScale scale) {
    switch (scale) {
        case CapacitanceScale::nF: return value * 1e-9;
        case CapacitanceScale::pF: return value * 1e-12;
        case CapacitanceScale::uF: break;
    }
    return value * 1e-6;
}

double Henries(double value, InductanceScale scale) {
    switch (scale) {
        case InductanceScale::uH: return value * 1e-6;
        case InductanceScale::nH: return value * 1e-9;
        case InductanceScale::mH: break;
    }
    return value * 0.001;
}

double CapacitiveReactance(double hertz, double farads) { return 1 / (hertz * kTwoPi * farads); }

double InductiveReactance(double hertz, double henries) { return hertz * kTwoPi * henries; }

double ResonantFrequency(double farads, double henries) {
    // sqrt of a negative product is NaN, 1 / 0 is infinite: both reach the page as "Error".
    return 1 / (std::sqrt(farads * henries) * kTwoPi);
}

}  // namespace calc
