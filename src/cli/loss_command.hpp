#pragma once

// `kalvex-cli loss`: the frequency-dependent loss of a structure's cross-section (built as `field`
// builds it) or of a section file: RLGC(f), impedance, the attenuation by cause and the insertion
// loss, as JSON or CSV; a Touchstone file of the line; the length or frequency at a loss budget.
//
//     kalvex-cli loss microstrip width=10 height=5.5 --frequency 1e9,10e9 --length 10in
//     kalvex-cli loss edge-coupled-stripline --from 10e6 --to 20e9 --points 200 --touchstone pair.s4p
//     kalvex-cli loss --section pair.json --roughness huray --rz 5 --csv

#include <string>
#include <vector>

#include "cli/script.hpp"

namespace cli {

// Runs `loss` from its words, the word "loss" first. Exit status 0; 1 when the section or the
// request is refused (impossible values: the document says why); 2 with one line on `err` when
// the request cannot be read.
ScriptOutcome RunLossCommand(const std::vector<std::string>& args);

}  // namespace cli
