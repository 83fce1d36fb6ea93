#include "calc/general/ppm.hpp"

#include <cmath>

namespace calc {

namespace {
const double kMillion = std::pow(10.0, 6.0);
}

PpmBand PpmToHertz(double centreHz, double ppm) {
    const double variation = centreHz * ppm / kMillion;
    return {variation, centreHz + variation, centreHz - variation};
}

PpmOffset HertzToPpm(double centreHz, double maximumHz) {
    const double variation = maximumHz - centreHz;
    return {variation, kMillion * variation / centreHz};
}

}  // namespace calc
