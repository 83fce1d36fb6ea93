#pragma once

// `kalvex-cli analyze`, `synth`, `sweep` and `field`: the designer's engine on the command line.
//
//     kalvex-cli analyze microstrip width=6 height=4 thickness=1oz
//     kalvex-cli synth edge-coupled-stripline --target zdiff=100 --solve-for spacing
//     kalvex-cli sweep conductor --input width --from 5 --to 100 --points 50 --results current --csv
//     kalvex-cli field microstrip width=5 height=10 --mask-thickness 0.8

#include <string>
#include <string_view>
#include <vector>

#include "cli/script.hpp"

namespace cli {

// True for the words that name one of the design commands.
bool IsDesignCommand(std::string_view word);

// Runs one design command from its words, the command's name first ("analyze", ...): JSON (or
// CSV) on `out`; exit status 0, 1 when the inputs are refused or a target is out of reach (the
// document says why), 2 with a one-line reason on `err` for a request that cannot be read.
ScriptOutcome RunDesignCommand(const std::vector<std::string>& args);

}  // namespace cli
