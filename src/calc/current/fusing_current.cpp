/*
 * Fusing current as 0.188 times cross-section over root of time.
 */
#include "calc/current/fusing_current.hpp"

#include <cmath>

namespace calc {

double FusingCurrent(double areaSqMils, double seconds) {
    return kOnderdonkCopper * areaSqMils / std::pow(seconds, 0.5);
}

}  // namespace calc
