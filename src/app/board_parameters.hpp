#pragma once

namespace app {

// The board-wide temperatures of the last solve cycle; the other board inputs are read from
// their controls on demand.
struct BoardParameters {
    double temperatureRise = 20;
    double ambientTemperature = 22;
    double conductorTemperature = 42;
};

}  // namespace app
