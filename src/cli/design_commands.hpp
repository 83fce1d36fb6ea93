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
#include "design/field_geometry.hpp"
#include "design/structures.hpp"

namespace cli {

// The words that give a structure's cross-section, as `field` and `loss` take them.
struct SectionWords {
    std::string structure;
    std::vector<std::string> assignments;  // NAME=VALUE
    std::string units = "imperial";
    // Empty where not given.
    std::string maskThickness;
    std::string maskOnCopper;
    std::string maskEr;
    std::string etch;
    std::string topWidth;
    std::string pourGap;
};

// A structure's inputs and section options, read from its words.
struct StructureSection {
    design::Inputs inputs;
    design::SectionOptions options;

    // The field solver's cross-section, or why the inputs give none.
    design::FieldGeometry Build() const { return design::BuildCrossSection(inputs, options); }
    // The length unit of its printed document: the inputs' own.
    std::string_view PrintUnit() const { return inputs.units() == calc::UnitSystem::Metric ? "mm" : "mils"; }
};

// Throws UsageError for words that cannot be read, or a structure with no cross-section (the
// conductor current structures).
StructureSection ReadStructureSection(const SectionWords& words);

// True for the words that name one of the design commands.
bool IsDesignCommand(std::string_view word);

// Runs one design command from its words, the command's name first ("analyze", ...): JSON (or
// CSV) on `out`; exit status 0, 1 when the inputs are refused or a target is out of reach (the
// document says why), 2 with a one-line reason on `err` for a request that cannot be read.
ScriptOutcome RunDesignCommand(const std::vector<std::string>& args);

}  // namespace cli
