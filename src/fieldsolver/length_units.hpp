#pragma once

// The length units the documents of cross-sections and stackups are written in: one table, so a
// unit a section file takes is one a stackup file takes.

#include <optional>
#include <string_view>

namespace fieldsolver {

struct LengthUnit {
    std::string_view name;
    double metres;  // metres per unit
};

inline constexpr LengthUnit kLengthUnits[] = {{"mils", 25.4e-6}, {"mm", 1e-3}, {"um", 1e-6}, {"in", 0.0254}, {"m", 1}};

// Metres per `name` ("mils", "mm", "um", "in", "m"); nothing for any other word.
constexpr std::optional<double> MetresPerUnit(std::string_view name) {
    for (const LengthUnit& unit : kLengthUnits)
        if (unit.name == name) return unit.metres;
    return std::nullopt;
}

}  // namespace fieldsolver
