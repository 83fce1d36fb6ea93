#pragma once

// A board's stack from a KiCad board file (the `stackup` section of its `setup`: mask, copper,
// core and prepreg layers with thickness, epsilon_r and loss_tangent, dielectric sub-layers) and
// its net classes from the project file (track width, differential pair width and gap). Each net
// class gives a single-ended rule (its track width) and, when it sets a pair width and gap, a
// differential rule, on every signal and mixed copper layer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stackup/stackup.hpp"

namespace stackup {

struct KicadImport {
    std::optional<Stackup> stackup;  // all or nothing
    std::string error;               // why there is none
    std::vector<std::string> notes;  // what was assumed (targets, values KiCad does not keep)
};

// `project` empty: the stack alone, no rules.
KicadImport ImportKicadText(std::string_view board, std::optional<std::string_view> project = {});
KicadImport ImportKicadFiles(const std::string& boardPath, const std::string& projectPath = {});

}  // namespace stackup
