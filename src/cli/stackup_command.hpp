#pragma once

// `kalvex-cli stackup`: a board's stack and impedance rules solved by the field solver.
//
//     kalvex-cli stackup board.kxstack
//     kalvex-cli stackup board.kicad_pcb --pro board.kicad_pro --solve-widths --grid 0.1mil --csv
//     kalvex-cli stackup board.kxstack --print-section "100R diff:L3" > section.json

#include <functional>
#include <string>
#include <vector>

#include "cli/script.hpp"
#include "stackup/impedance.hpp"
#include "stackup/stackup.hpp"

namespace cli {

// Writes the fabricator report of a solved stackup to `path`: empty on success, else why not.
// The command line's --report goes through the writer a front end registers; without one it is
// refused.
using StackupReportWriter =
    std::function<std::string(const stackup::Stackup&, const std::vector<std::vector<stackup::LayerResult>>&,
                              const std::string& sourceName, const std::string& path)>;
void SetStackupReportWriter(StackupReportWriter writer);

// Runs `stackup` from its words, "stackup" first: a text table, JSON (--json) or CSV (--csv) on
// `out`; exit status 0 when the file was read and solved (cells outside their tolerance or
// without an answer are marked in the output), 1 when the file is refused (the reason on
// `err`), 2 for a request that cannot be read.
ScriptOutcome RunStackupCommand(const std::vector<std::string>& args);

}  // namespace cli
