#pragma once

// The `.kxstack` file: a JSON document, versioned, every value named, lengths in the unit the
// document states ("mm", "mils", "um", "in" or "m"), frequencies in Hz:
//
//     {"format": "kalvex-stackup", "version": 1, "units": "mm",
//      "name": "4 layers", "typical": true, "etch_factor": 0,
//      "layers": [{"kind": "mask", "material": "LPI", "thickness": 0.02, "er": 3.8, "loss_tangent": 0.025,
//                  "frequency": 1e9},
//                 {"kind": "copper", "name": "L1", "thickness": 0.035, "role": "signal"},
//                 {"kind": "prepreg", "material": "FR-4 2116", "thickness": 0.11, "er": 4.2, ...}, ...],
//      "rules": [{"name": "50R", "kind": "single-ended", "target": 50,
//                 "tolerance": {"value": 10, "unit": "%"},
//                 "layers": [{"layer": "L1", "width": 0.2, "references": {"above": null, "below": "L2"}}]}]}
//
// A copper layer may give "weight_oz" instead of "thickness". Rules name their layers by the
// copper layer's name.

#include <string>
#include <string_view>
#include <optional>

#include "stackup/stackup.hpp"

namespace stackup {

inline constexpr int kFileVersion = 1;

// The length units a document may use, metres per unit; empty for an unknown one.
std::optional<double> MetresPerUnit(std::string_view unit);

struct FileReading {
    std::optional<Stackup> stackup;
    // The first problem, with its place: `layer 4: "thickness" must be a positive length`;
    // a newer version is refused whole.
    std::string error;
};

FileReading ReadStackupText(std::string_view text);
FileReading ReadStackupFile(const std::string& path);

// The document of a stackup, lengths in `unit` (one MetresPerUnit knows).
std::string StackupText(const Stackup& stackup, std::string_view unit);

// Writes the document to a temporary file beside `path` and renames it over `path`: a failed
// save leaves the old file as it was. Empty on success, else why it failed.
std::string SaveStackupFile(const std::string& path, const Stackup& stackup, std::string_view unit);

}  // namespace stackup
