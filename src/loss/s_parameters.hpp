#pragma once

// S-parameters of a length of line from its RLGC(f): a 2-port for one line, a 2N-port for N
// coupled lines (ports 1..N the lines' near ends, N+1..2N their far ends, in line order), and the
// mixed-mode form of a pair.

#include <complex>
#include <string>
#include <vector>

#include "loss/loss_model.hpp"

namespace loss {

struct SParameters {
    int ports = 0;
    double referenceImpedance = 50;   // ohms, every port
    std::vector<double> frequencies;  // Hz
    // Per frequency: ports x ports, row-major, entry (i, j) = S(i+1)(j+1).
    std::vector<std::vector<std::complex<double>>> s;
    std::vector<std::string> portNames;  // "line 0 near end", "D1", ...
    bool mixedMode = false;
};

// The line's S-parameters over `length` (m) referred to `referenceImpedance` at every port.
// Lines with nothing grounded (LossModel::hasReturn false) have no single-ended ports: every
// entry is NaN.
SParameters LineSParameters(const LossModel& model, const std::vector<double>& frequencies, double length,
                            double referenceImpedance = 50);

// A pair's 4-port (lines 0 and 1 only) turned mixed-mode, ports in the order D1, D2, C1, C2
// (differential near and far, common near and far): entry (i, j) e.g. SDD21 = (1, 0). The
// differential ports are then referred to twice the single-ended reference, the common ones to
// half of it. `single` must be a 4-port.
SParameters MixedMode(const SParameters& single);

}  // namespace loss
