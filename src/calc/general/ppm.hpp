#pragma once

namespace calc {

// Frequency tolerance in parts per million: delta f = f * ppm / 10^6.
struct PpmBand {
    double variation;
    double maximum;
    double minimum;
};
PpmBand PpmToHertz(double centreHz, double ppm);

struct PpmOffset {
    double variation;
    double ppm;
};
PpmOffset HertzToPpm(double centreHz, double maximumHz);

}  // namespace calc
