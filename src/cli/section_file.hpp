#pragma once

// A cross-section as a small JSON document, read for `kalvex-cli field --section FILE` and
// written by `--print-section`. Lengths in the unit the document names; the README describes
// the format with an example:
//
//     {"units": "mils",
//      "layers": [{"name": "core", "bottom": 0, "top": 10, "er": 4.6}],
//      "planes": {"below": 0},
//      "conductors": [{"name": "trace", "line": 0, "left": -2.5, "right": 2.5, "bottom": 10, "top": 11.4,
//                      "top_left": -1.1, "top_right": 1.1}],
//      "mask": {"thickness": 0.8, "on_copper": 0.5, "er": 3.5}}

#include <optional>
#include <string>
#include <string_view>

#include "fieldsolver/cross_section.hpp"

namespace cli {

// The length units a section file may use.
std::optional<double> MetresPerUnit(std::string_view unit);  // "mils", "mm", "um", "in", "m"

struct SectionReading {
    std::optional<fieldsolver::CrossSection> section;
    // Why there is no section: the document cannot be read as a section (malformed: a JSON
    // error, a missing or unknown key, a value of the wrong kind, an unknown unit, a number out
    // of range of a double), or it describes one the solver cannot take (refused: overlapping
    // copper, a conductor in a plane, sizes that are not positive, too many conductors, ...).
    // One line naming the element at fault.
    std::string error;
    bool malformed = false;
};

SectionReading ReadSection(std::string_view text);

// The section as its printed document in `unit` holds it, read back: each length to twelve
// significant digits in that unit.
fieldsolver::CrossSection AsPrinted(fieldsolver::CrossSection section, std::string_view unit);

// Why the solver cannot take a section, with its conductors named as in its printed document
// (as ReadSection refuses it); empty when it can.
std::string SectionProblem(const fieldsolver::CrossSection& section);

// The document of a section, lengths in `unit` (one MetresPerUnit knows).
std::string PrintSection(const fieldsolver::CrossSection& section, std::string_view unit);

}  // namespace cli
