#include "cli/design_commands.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/copper_thickness.hpp"
#include "cli/command_words.hpp"
#include "cli/section_file.hpp"
#include "design/field_check.hpp"
#include "design/field_synthesis.hpp"
#include "design/structures.hpp"
#include "design/sweep.hpp"
#include "design/sweep_csv.hpp"
#include "design/synthesis.hpp"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kCommands[] = {"analyze", "synth", "sweep", "field"};

// The words of one command as given; checked and converted once parsed.
struct Words : SectionWords {
    // synth
    std::string target;
    std::string solveFor = "width";
    // sweep
    std::string input;
    std::string from;
    std::string to;
    std::string points = "101";
    bool logarithmic = false;
    std::string results;  // ID[,ID...]
    bool csv = false;
    // field
    std::string refinement;
    std::string tolerance;
    std::string sectionFile;
    bool printSection = false;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A copper weight by its name in either unit system ("1oz", "35um", "bare"), as a thickness in
// the given unit system.
template <std::size_t N>
std::optional<double> CopperWeight(const std::array<app::CopperWeight, N>& table, const std::string& name,
                                   calc::UnitSystem units) {
    const std::string wanted = Lower(name);
    for (const app::CopperWeight& row : table) {
        if (wanted == Lower(row.imperialCaption) || wanted == Lower(row.metricCaption) ||
            (wanted == "bare" && row.mils == 0))
            return units == calc::UnitSystem::Metric ? row.mm : row.mils;
    }
    return std::nullopt;
}

calc::UnitSystem UnitsOf(const std::string& text) {
    const std::string units = Lower(text);
    if (units == "imperial") return calc::UnitSystem::Imperial;
    if (units == "metric") return calc::UnitSystem::Metric;
    throw UsageError("unknown unit system '" + text + "' (imperial or metric)");
}

const design::StructureInfo& StructureOf(const std::string& id) {
    if (const design::StructureInfo* structure = design::FindStructure(id)) return *structure;
    std::string known;
    for (const design::StructureInfo& structure : design::Structures())
        known += (known.empty() ? "" : ", ") + std::string(structure.id);
    throw UsageError("unknown structure '" + id + "' (one of " + known + ")");
}

std::string InputList(const design::StructureInfo& structure) {
    std::string list;
    for (const design::InputInfo& input : structure.inputs) list += (list.empty() ? "" : ", ") + std::string(input.id);
    return list;
}

std::string ResultList(const design::StructureInfo& structure) {
    std::string list;
    for (const design::ResultInfo& result : structure.results)
        list += (list.empty() ? "" : ", ") + std::string(result.id);
    return list;
}

const design::InputInfo& InputOf(const design::StructureInfo& structure, const std::string& id) {
    if (const std::optional<std::size_t> index = structure.input(id)) return structure.inputs[*index];
    throw UsageError(std::string(structure.id) + " has no input '" + id + "' (its inputs: " + InputList(structure) +
                     ")");
}

const design::ResultInfo& ResultOf(const design::StructureInfo& structure, const std::string& id) {
    if (const std::optional<std::size_t> index = structure.result(id)) return structure.results[*index];
    throw UsageError(std::string(structure.id) + " has no result '" + id + "' (its results: " + ResultList(structure) +
                     ")");
}

// The value of one NAME=VALUE word: a number, a choice by its name or index, or for copper
// thicknesses a copper weight's name.
double InputValue(const design::InputInfo& input, const std::string& text, calc::UnitSystem units) {
    if (input.quantity == design::Quantity::Choice) {
        for (std::size_t item = 0; item < input.choices.size(); ++item)
            if (Lower(text) == input.choices[item]) return static_cast<double>(item);
        const std::optional<double> index = Number(text);
        if (index && *index >= 0 && *index < static_cast<double>(input.choices.size()) && *index == std::floor(*index))
            return *index;
        std::string items;
        for (std::string_view choice : input.choices) items += (items.empty() ? "" : ", ") + std::string(choice);
        throw UsageError(std::string(input.id) + " '" + text + "' is none of " + items);
    }
    if (const std::optional<double> value = Number(text)) return *value;
    if (input.id == "thickness")
        if (const std::optional<double> copper = CopperWeight(app::kBaseCopperWeights, text, units)) return *copper;
    if (input.id == "plating")
        if (const std::optional<double> copper = CopperWeight(app::kPlatingWeights, text, units)) return *copper;
    throw UsageError(std::string(input.id) + " '" + text + "' is not a number");
}

design::Inputs InputsOf(const SectionWords& words) {
    const calc::UnitSystem units = UnitsOf(words.units);
    design::Inputs inputs(StructureOf(words.structure), units);
    for (const std::string& word : words.assignments) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw UsageError("'" + word + "' is no NAME=VALUE (its inputs: " + InputList(inputs.structure()) + ")");
        const design::InputInfo& input = InputOf(inputs.structure(), word.substr(0, equals));
        inputs.set(input.id, InputValue(input, word.substr(equals + 1), units));
    }
    return inputs;
}

// Not a number (a result the page shows as "Error") is null.
Json NumberJson(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

Json ValueJson(double value, design::Quantity quantity, calc::UnitSystem units,
               std::span<const std::string_view> choices = {}) {
    Json out;
    if (quantity == design::Quantity::Choice && std::isfinite(value) && value >= 0 &&
        value < static_cast<double>(choices.size())) {
        out["value"] = std::string(choices[static_cast<std::size_t>(value)]);
        return out;
    }
    out["value"] = NumberJson(value);
    if (const std::string_view unit = design::UnitText(quantity, units); !unit.empty()) out["unit"] = unit;
    return out;
}

std::string_view UnitsName(calc::UnitSystem units) { return units == calc::UnitSystem::Metric ? "metric" : "imperial"; }

Json InputsJson(const design::StructureInfo& structure, calc::UnitSystem units, const design::Values& values) {
    Json out = Json::object();
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const design::InputInfo& input = structure.inputs[i];
        out[std::string(input.id)] = ValueJson(values[i], input.quantity, units, input.choices);
    }
    return out;
}

Json RestrictionsJson(const design::StructureInfo& structure, calc::UnitSystem units, design::RestrictionMask mask) {
    Json out = Json::array();
    for (std::size_t i = 0; i < structure.restrictions.size(); ++i)
        if ((mask >> i) & 1U)
            out.push_back({{"id", structure.restrictions[i].id}, {"text", structure.restrictions[i].text(units)}});
    return out;
}

// The analysis of `values`: results, broken restrictions, or why the inputs are refused.
void PutAnalysis(Json& out, const design::StructureInfo& structure, calc::UnitSystem units,
                 const design::Values& values, const design::Analysis& analysis) {
    out["inputs"] = InputsJson(structure, units, values);
    if (!analysis.valid()) {
        out["invalid"] = analysis.invalid;
        return;
    }
    Json results = Json::object();
    for (std::size_t i = 0; i < structure.results.size(); ++i) {
        const design::ResultInfo& result = structure.results[i];
        results[std::string(result.id)] = ValueJson(analysis.results[i], result.quantity, units, result.choices);
    }
    out["results"] = std::move(results);
    out["restrictions"] = RestrictionsJson(structure, units, analysis.restrictions);
}

Json Header(const design::Inputs& inputs) {
    return {{"structure", inputs.structure().id}, {"units", UnitsName(inputs.units())}};
}

std::string Dump(const Json& json) { return json.dump(2) + "\n"; }

ScriptOutcome Analyze(const Words& words) {
    const design::Inputs inputs = InputsOf(words);
    const design::Analysis analysis = design::Analyze(inputs);
    Json out = Header(inputs);
    PutAnalysis(out, inputs.structure(), inputs.units(), inputs.values(), analysis);
    return {analysis.valid() ? 0 : 1, Dump(out), ""};
}

ScriptOutcome Synth(const Words& words) {
    const design::Inputs inputs = InputsOf(words);
    const design::StructureInfo& structure = inputs.structure();
    if (words.target.empty())
        throw UsageError("--target is missing (RESULT=VALUE, or VALUE for " + std::string(structure.defaultTarget) +
                         ")");
    const std::size_t equals = words.target.find('=');
    const std::string resultId =
        equals == std::string::npos ? std::string(structure.defaultTarget) : words.target.substr(0, equals);
    const design::ResultInfo& result = ResultOf(structure, resultId);
    const double value =
        NumberOf("target", equals == std::string::npos ? words.target : words.target.substr(equals + 1));
    const design::InputInfo& unknown = InputOf(structure, words.solveFor);
    if (!unknown.solvable) {
        std::string solvable;
        for (const design::InputInfo& input : structure.inputs)
            if (input.solvable) solvable += (solvable.empty() ? "" : ", ") + std::string(input.id);
        throw UsageError(std::string(structure.id) + " cannot solve for " + std::string(unknown.id) + " (it can for " +
                         solvable + ")");
    }

    const design::Synthesis synthesis = design::Synthesize(inputs, {result.id, value, unknown.id});
    Json out = Header(inputs);
    out["status"] = design::StatusName(synthesis.status);
    if (!synthesis.message.empty()) out["message"] = synthesis.message;
    out["target"] = {{"result", result.id}, {"value", value}};
    if (const std::string_view unit = design::UnitText(result.quantity, inputs.units()); !unit.empty())
        out["target"]["unit"] = unit;
    out["solve_for"] = unknown.id;
    out["solution"] = ValueJson(synthesis.unknown, unknown.quantity, inputs.units());
    out["achieved"] = NumberJson(synthesis.achieved);
    out["evaluations"] = synthesis.evaluations;
    if (synthesis.status != design::SynthesisStatus::InvalidRequest)
        PutAnalysis(out, structure, inputs.units(), synthesis.values, synthesis.analysis);
    return {synthesis.status == design::SynthesisStatus::Solved ? 0 : 1, Dump(out), ""};
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

// The shortest text that reads back as the same double.
std::string CsvNumber(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "";
}

ScriptOutcome Sweep(const Words& words) {
    const design::Inputs inputs = InputsOf(words);
    const design::StructureInfo& structure = inputs.structure();
    const calc::UnitSystem units = inputs.units();
    if (words.input.empty()) throw UsageError("--input is missing (one of " + InputList(structure) + ")");
    const design::InputInfo& input = InputOf(structure, words.input);
    if (input.quantity == design::Quantity::Choice)
        throw UsageError(std::string(input.id) + " is a choice, not a numeric input");
    if (words.from.empty() || words.to.empty()) throw UsageError("--from and --to are needed");
    const double from = NumberOf("--from", words.from);
    const double to = NumberOf("--to", words.to);
    const double points = NumberOf("--points", words.points);
    if (points < 1 || points > design::kMaxSweepPoints || points != std::floor(points))
        throw UsageError("--points must be a whole number from 1 to " + std::to_string(design::kMaxSweepPoints));
    const std::vector<std::string> resultIds = Split(words.results);
    std::vector<std::string_view> results;
    for (const std::string& id : resultIds) results.push_back(ResultOf(structure, id).id);

    const design::Sweep sweep =
        design::RunSweep(inputs, {input.id, from, to, static_cast<int>(points),
                                  words.logarithmic ? design::Spacing::Logarithmic : design::Spacing::Linear, results});
    if (!sweep.ok()) throw UsageError(sweep.error);

    if (words.csv) return {0, design::SweepCsv(inputs, sweep, CsvNumber), ""};

    Json out = Header(inputs);
    out["inputs"] = InputsJson(structure, units, inputs.values());
    out["sweep"] = {{"input", input.id},
                    {"from", from},
                    {"to", to},
                    {"points", sweep.x.size()},
                    {"spacing", words.logarithmic ? "logarithmic" : "linear"}};
    Json columns = Json::object();
    columns[std::string(input.id)] = design::UnitText(input.quantity, units);
    for (std::size_t column : sweep.results)
        columns[std::string(structure.results[column].id)] =
            design::UnitText(structure.results[column].quantity, units);
    out["units_of"] = std::move(columns);
    Json rows = Json::array();
    for (std::size_t point = 0; point < sweep.x.size(); ++point) {
        Json row;
        row[std::string(input.id)] = sweep.x[point];
        for (std::size_t column = 0; column < sweep.results.size(); ++column)
            row[std::string(structure.results[sweep.results[column]].id)] = NumberJson(sweep.value(point, column));
        row["restrictions"] = RestrictionsJson(structure, units, sweep.restrictions[point]);
        if (!sweep.invalid[point].empty()) row["invalid"] = sweep.invalid[point];
        rows.push_back(std::move(row));
    }
    out["points"] = std::move(rows);
    return {0, Dump(out), ""};
}

Json Matrix(const std::vector<double>& matrix, int size) {
    Json rows = Json::array();
    for (int row = 0; row < size; ++row) {
        Json line = Json::array();
        for (int column = 0; column < size; ++column) {
            const std::size_t at = static_cast<std::size_t>(row * size + column);
            line.push_back(NumberJson(at < matrix.size() ? matrix[at] : design::kNoValue));
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

Json Measured(double value, std::string_view unit) {
    Json out = {{"value", NumberJson(value)}};
    if (!unit.empty()) out["unit"] = unit;
    return out;
}

Json LineJson(const fieldsolver::LineValues& line) {
    return {{"zo", Measured(line.zo, "ohms")},
            {"er_effective", Measured(line.erEffective, "")},
            {"capacitance", Measured(line.capacitance, "F/m")},
            {"inductance", Measured(line.inductance, "H/m")},
            {"delay", Measured(line.delay, "s/m")}};
}

// The field solution in SI units per metre of line.
Json FieldJson(const fieldsolver::Solution& solution) {
    Json out;
    out["line"] = LineJson(solution.line);
    if (solution.lineCount >= 2) {
        const fieldsolver::PairValues& pair = solution.pair;
        out["pair"] = {{"zodd", Measured(pair.zodd, "ohms")},   {"zeven", Measured(pair.zeven, "ohms")},
                       {"zdiff", Measured(pair.zdiff, "ohms")}, {"zcommon", Measured(pair.zcommon, "ohms")},
                       {"er_odd", Measured(pair.erOdd, "")},    {"er_even", Measured(pair.erEven, "")}};
    }
    if (solution.lineCount > 2) {
        Json lines = Json::array();
        for (const fieldsolver::LineValues& line : solution.lines) lines.push_back(LineJson(line));
        out["lines"] = std::move(lines);
    }
    out["capacitance"] = {{"unit", "F/m"}, {"matrix", Matrix(solution.capacitanceMatrix, solution.lineCount)}};
    out["vacuum_capacitance"] = {{"unit", "F/m"},
                                 {"matrix", Matrix(solution.vacuumCapacitanceMatrix, solution.lineCount)}};
    out["unknowns"] = solution.unknowns;
    return out;
}

fieldsolver::Options SolverOptions(const Words& words) {
    fieldsolver::Options options;
    options.picture = false;  // the document has no picture
    if (!words.refinement.empty()) {
        const double refinement = NumberOf("--refinement", words.refinement);
        if (refinement != std::floor(refinement) || refinement < fieldsolver::kLowestRefinement ||
            refinement > fieldsolver::kHighestRefinement)
            throw UsageError("--refinement must be a whole number from " +
                             std::to_string(fieldsolver::kLowestRefinement) + " to " +
                             std::to_string(fieldsolver::kHighestRefinement));
        options.refinement = static_cast<int>(refinement);
    }
    return options;
}

// The etch, pour and mask options of a structure's section, checked against the structure.
design::SectionOptions SectionOptionsOf(const SectionWords& words, const design::StructureInfo& structure) {
    design::SectionOptions section;
    const bool surface = design::HasSurfaceConductors(structure);
    if (!words.maskThickness.empty() || !words.maskEr.empty() || !words.maskOnCopper.empty()) {
        if (!surface)
            throw UsageError(std::string(structure.id) +
                             " has no conductor on the surface: --mask-thickness, --mask-on-copper and --mask-er apply "
                             "to surface structures only");
        if (!words.maskThickness.empty()) section.mask.thickness = NumberOf("--mask-thickness", words.maskThickness);
        if (!words.maskOnCopper.empty()) section.mask.onCopper = NumberOf("--mask-on-copper", words.maskOnCopper);
        if (!words.maskEr.empty()) section.mask.er = NumberOf("--mask-er", words.maskEr);
    }
    if (!words.etch.empty()) {
        const std::string etch = Lower(words.etch);
        if (etch == "none") section.etch = design::Etch::None;
        else if (etch == "1:1") section.etch = design::Etch::OneToOne;
        else throw UsageError("--etch '" + words.etch + "' is neither none nor 1:1 (for a top width use --top-width)");
    }
    if (!words.topWidth.empty()) {
        if (!words.etch.empty() && section.etch != design::Etch::None)
            throw UsageError("--top-width and --etch " + words.etch + " are two etches: give one");
        section.etch = design::Etch::TopWidth;
        section.topWidth = NumberOf("--top-width", words.topWidth);
    }
    if (!words.pourGap.empty()) {
        if (!design::TakesGroundPour(structure))
            throw UsageError(
                std::string(structure.id) + " takes no --pour-gap (" +
                (surface ? "its coplanar grounds are its own, set by its gap)" : "its lines are on two layers)"));
        section.pourGap = NumberOf("--pour-gap", words.pourGap);
    }
    return section;
}

Json SectionOptionsJson(const design::SectionOptions& section, const design::StructureInfo& structure,
                        calc::UnitSystem units) {
    Json out;
    out["etch"] = design::kEtchNames[static_cast<std::size_t>(section.etch)];
    if (section.etch == design::Etch::TopWidth)
        out["top_width"] = ValueJson(section.topWidth, design::Quantity::Length, units);
    if (design::TakesGroundPour(structure))
        out["pour_gap"] = ValueJson(section.pourGap, design::Quantity::Length, units);
    return out;
}

// `field --section FILE`: a cross-section as data, solved.
ScriptOutcome SolveSectionFile(const Words& words) {
    if (!words.structure.empty() || !words.assignments.empty() || !words.target.empty() ||
        !words.maskThickness.empty() || !words.maskOnCopper.empty() || !words.maskEr.empty() || !words.etch.empty() ||
        !words.topWidth.empty() || !words.pourGap.empty() || words.printSection)
        throw UsageError(
            "--section solves the file alone: give no structure, inputs, target or section options with it");
    const fieldsolver::Options options = SolverOptions(words);
    const SectionReading reading = ReadSection(ReadSectionFile(words.sectionFile));
    if (reading.malformed) throw UsageError(words.sectionFile + ": " + reading.error);
    Json out = {{"section", words.sectionFile}, {"refinement", options.refinement}};
    if (!reading.section) {
        out["error"] = reading.error;
        return {1, Dump(out), ""};
    }
    const fieldsolver::Outcome outcome = fieldsolver::Solve(*reading.section, options);
    if (!outcome.solution) {
        out["error"] = outcome.error;
        return {1, Dump(out), ""};
    }
    out["lines"] = outcome.solution->lineCount;
    out["field"] = FieldJson(*outcome.solution);
    return {0, Dump(out), ""};
}

// The target of a field synthesis: RESULT=VALUE or VALUE for the structure's first field result.
design::FieldTarget FieldTargetOf(const Words& words, const design::StructureInfo& structure, std::string& resultId) {
    const std::vector<std::string_view> results = design::FieldTargets(structure);
    const std::size_t equals = words.target.find('=');
    resultId = equals == std::string::npos ? std::string(results.front()) : Lower(words.target.substr(0, equals));
    const auto result = std::find(results.begin(), results.end(), resultId);
    if (result == results.end()) {
        std::string list;
        for (std::string_view id : results) list += (list.empty() ? "" : ", ") + std::string(id);
        throw UsageError(std::string(structure.id) + " has no field result '" + resultId + "' to aim at (it has " +
                         list + ")");
    }
    design::FieldTarget target;
    target.result = *result;
    target.value = NumberOf("target", equals == std::string::npos ? words.target : words.target.substr(equals + 1));
    if (!(target.value > 0)) throw UsageError("the target " + resultId + " must be greater than 0 ohms");
    const std::vector<std::string_view> unknowns = design::FieldUnknowns(structure);
    const auto unknown = std::find(unknowns.begin(), unknowns.end(), words.solveFor);
    if (unknown == unknowns.end()) {
        std::string list;
        for (std::string_view id : unknowns) list += (list.empty() ? "" : ", ") + std::string(id);
        throw UsageError(std::string(structure.id) + " cannot solve for '" + words.solveFor +
                         "' by the field solver (it can for " + list + ")");
    }
    target.unknown = *unknown;
    if (!words.tolerance.empty()) {
        target.tolerance = NumberOf("--tolerance", words.tolerance);
        if (!(target.tolerance > 0)) throw UsageError("--tolerance must be greater than 0 ohms");
    }
    return target;
}

ScriptOutcome Field(const Words& words) {
    if (!words.sectionFile.empty()) return SolveSectionFile(words);
    if (words.structure.empty()) throw UsageError("a structure or --section FILE is required");
    if (!words.tolerance.empty() && words.target.empty()) throw UsageError("--tolerance goes with --target");
    StructureSection request = ReadStructureSection(words);
    design::Inputs& inputs = request.inputs;
    const design::SectionOptions& section = request.options;
    const design::StructureInfo& structure = inputs.structure();
    const calc::UnitSystem units = inputs.units();
    const fieldsolver::Options options = SolverOptions(words);

    if (words.printSection) {
        if (!words.target.empty())
            throw UsageError("--print-section prints the inputs' section: give no --target with it");
        const design::FieldGeometry geometry = request.Build();
        if (!geometry.section) {
            Json out = Header(inputs);
            out["inputs"] = InputsJson(structure, units, inputs.values());
            out["error"] = geometry.error;
            return {1, Dump(out), ""};
        }
        return {0, PrintSection(*geometry.section, request.PrintUnit()), ""};
    }

    Json synthesisJson;
    int status = 0;
    if (!words.target.empty()) {
        std::string resultId;
        const design::FieldTarget target = FieldTargetOf(words, structure, resultId);
        const design::FieldSynthesis synthesis = design::SynthesizeWithField(inputs, section, target, options);
        const design::InputInfo& unknown = structure.inputs[*structure.input(target.unknown)];
        synthesisJson = {{"status", design::StatusName(synthesis.status)}};
        if (!synthesis.message.empty()) synthesisJson["message"] = synthesis.message;
        synthesisJson["target"] = {
            {"result", target.result}, {"value", target.value}, {"unit", "ohms"}, {"tolerance", target.tolerance}};
        synthesisJson["solve_for"] = unknown.id;
        synthesisJson["start"] = ValueJson(synthesis.start, unknown.quantity, units);
        synthesisJson["start"]["from"] = synthesis.startFromClosedForm ? "closed form" : "inputs";
        synthesisJson["solution"] = ValueJson(synthesis.unknown, unknown.quantity, units);
        synthesisJson["achieved"] = NumberJson(synthesis.achieved);
        synthesisJson["solves"] = synthesis.solves;
        if (synthesis.status != design::SynthesisStatus::Solved) status = 1;
        if (synthesis.status != design::SynthesisStatus::InvalidRequest) inputs.values() = synthesis.values;
    }

    const design::FieldCheck check = design::CheckWithField(inputs, section, options);
    Json out = Header(inputs);
    out["inputs"] = InputsJson(structure, units, inputs.values());
    out["section"] = SectionOptionsJson(section, structure, units);
    if (design::HasSurfaceConductors(structure)) {
        out["mask"] = {{"thickness", ValueJson(section.mask.thickness, design::Quantity::Length, units)}};
        if (section.mask.onCopper)
            out["mask"]["on_copper"] = ValueJson(*section.mask.onCopper, design::Quantity::Length, units);
        out["mask"]["er"] = ValueJson(section.mask.er, design::Quantity::Number, units);
    }
    out["refinement"] = options.refinement;
    if (!synthesisJson.is_null()) out["synthesis"] = std::move(synthesisJson);
    if (!check.error.empty()) {
        out["error"] = check.error;
        return {1, Dump(out), ""};
    }
    Json closedForm = Json::object();
    if (design::FieldOnly(structure)) {
        closedForm["note"] = "no closed form for this structure: the field solver's values stand alone";
    } else if (check.closedForm.valid()) {
        for (std::size_t i = 0; i < structure.results.size(); ++i) {
            const design::ResultInfo& result = structure.results[i];
            closedForm[std::string(result.id)] =
                ValueJson(check.closedForm.results[i], result.quantity, units, result.choices);
        }
    } else {
        closedForm["invalid"] = check.closedForm.invalid;
    }
    out["closed_form"] = std::move(closedForm);
    if (check.field.solution) out["field"] = FieldJson(*check.field.solution);
    Json rows = Json::array();
    for (const design::FieldRow& row : check.rows) {
        Json entry = {{"id", row.id},
                      {"label", row.label},
                      {"closed_form", NumberJson(row.closedForm)},
                      {"field", NumberJson(row.field)},
                      {"difference_percent", NumberJson(row.differencePercent)}};
        if (row.id != "er-effective") entry["unit"] = "ohms";
        rows.push_back(std::move(entry));
    }
    out["comparison"] = std::move(rows);
    out["restrictions"] = RestrictionsJson(structure, units, check.closedForm.restrictions);
    return {check.closedForm.valid() ? status : 1, Dump(out), ""};
}

std::string StructureFooter() {
    std::string text = "\nStructures and their inputs (NAME=VALUE; lengths in mils, or mm with --units metric):\n";
    for (const design::StructureInfo& structure : design::Structures())
        text += "  " + std::string(structure.id) + ": " + InputList(structure) +
                "\n    results: " + ResultList(structure) + "\n";
    text +=
        "Copper thicknesses also take a weight: thickness=1oz, plating=35um, plating=bare.\n"
        "Choices take their name or index (layer=internal). Omitted inputs keep the page's defaults.\n";
    return text;
}

void DeclareCommon(CLI::App& command, Words& words) {
    command.add_option("structure", words.structure, "the structure's id (see the list below)")->required();
    command.add_option("inputs", words.assignments, "inputs as NAME=VALUE, e.g. width=6 height=4");
    command.add_option("--units", words.units, "imperial (mils, default) or metric (mm)");
    command.footer(StructureFooter());
}

}  // namespace

StructureSection ReadStructureSection(const SectionWords& words) {
    design::Inputs inputs = InputsOf(words);
    const design::StructureInfo& structure = inputs.structure();
    if (structure.family == design::Family::Current)
        throw UsageError(
            std::string(structure.id) +
            " has no cross-section to solve (the field solver takes the single-ended and differential structures)");
    const design::SectionOptions options = SectionOptionsOf(words, structure);
    return {std::move(inputs), options};
}

bool IsDesignCommand(std::string_view word) {
    return std::find(std::begin(kCommands), std::end(kCommands), word) != std::end(kCommands);
}

ScriptOutcome RunDesignCommand(const std::vector<std::string>& args) {
    const std::string name = args.empty() ? "" : args.front();
    Words words;
    CLI::App command;
    command.name("kalvex-cli " + name);
    if (name == "analyze") {
        command.description(
            "Every result of a structure for the given inputs, as JSON.\n"
            "  example: kalvex-cli analyze microstrip width=6 height=4 thickness=1oz");
        DeclareCommon(command, words);
    } else if (name == "synth") {
        command.description(
            "The value of one input that gives a result its target, as JSON.\n"
            "  example: kalvex-cli synth microstrip --target zo=50 height=4\n"
            "  example: kalvex-cli synth conductor --target current=3 rise=10 thickness=1oz\n"
            "Exit status 1 when no value in the search range reaches the target: the closest is shown.");
        DeclareCommon(command, words);
        command.add_option("--target", words.target,
                           "RESULT=VALUE, e.g. zo=50 or zdiff=100 (VALUE alone: the default result)");
        command.add_option("--solve-for", words.solveFor, "the input to solve for (default width)");
    } else if (name == "sweep") {
        command.description(
            "One input across a range against results, as JSON or CSV.\n"
            "  example: kalvex-cli sweep microstrip --input width --from 2 --to 20 --points 50 --results zo\n"
            "  example: kalvex-cli sweep conductor --input width --from 5 --to 500 --log --csv");
        DeclareCommon(command, words);
        command.add_option("--input", words.input, "the input to sweep");
        command.add_option("--from", words.from, "the first value");
        command.add_option("--to", words.to, "the last value");
        command.add_option("--points", words.points, "how many points, 1 to 10000 (default 101)");
        command.add_flag("--log", words.logarithmic, "space the points logarithmically");
        command.add_option("--results", words.results, "results to show, ID[,ID...] (default all)");
        command.add_flag("--csv", words.csv, "print CSV instead of JSON");
    } else if (name == "field") {
        command.description(
            "The structure's cross-section solved by the 2-D field solver, beside the closed form, as JSON;\n"
            "or a width (spacing, height, gap) solved for a target by the field solver; or any cross-section\n"
            "from a JSON file (format in the README).\n"
            "  example: kalvex-cli field microstrip width=5 height=10 --etch 1:1 --mask-thickness 0.8 --mask-er 3.5\n"
            "  example: kalvex-cli field stripline height=8 --pour-gap 6 --target zo=50 --solve-for width\n"
            "  example: kalvex-cli field edge-coupled-microstrip --print-section > pair.json\n"
            "  example: kalvex-cli field --section pair.json\n"
            "Field values are per metre of line in SI units; the comparison rows are in the page's units.\n"
            "Exit status 1 when the inputs or the section are refused, a target is out of reach or the solver\n"
            "gives no answer (the document says why); 2 for a request or a section file that cannot be read.");
        command.add_option("structure", words.structure, "the structure's id (see the list below); not with --section");
        command.add_option("inputs", words.assignments, "inputs as NAME=VALUE, e.g. width=6 height=4");
        command.add_option("--units", words.units, "imperial (mils, default) or metric (mm)");
        command.footer(StructureFooter());
        command.add_option(
            "--mask-thickness", words.maskThickness,
            "solder mask over the bare laminate, in mils or mm (default 0: none); surface structures only");
        command.add_option("--mask-on-copper", words.maskOnCopper,
                           "solder mask over the copper (default: as over the laminate); surface structures only");
        command.add_option("--mask-er", words.maskEr, "the solder mask's Er (default 3.5); surface structures only");
        command.add_option("--etch", words.etch,
                           "the copper's etched profile: none (default) or 1:1 (each side undercut by the thickness)");
        command.add_option("--top-width", words.topWidth,
                           "etched copper with this top (narrow face) width, in mils or mm");
        command.add_option(
            "--pour-gap", words.pourGap,
            "a coplanar ground pour this far from the lines on their layer, in mils or mm (default 0: none)");
        command.add_option(
            "--refinement", words.refinement,
            "mesh steps from the default 0: each step up roughly halves the mesh spacing, each step down doubles it");
        command.add_option(
            "--target", words.target,
            "solve for a field result: RESULT=VALUE in ohms, RESULT zo, zdiff or zcommon (VALUE alone: zo or zdiff)");
        command.add_option("--solve-for", words.solveFor, "the length to solve for (default width)");
        command.add_option("--tolerance", words.tolerance,
                           "how near the target the field result must come, in ohms (default 0.1)");
        command.add_option("--section", words.sectionFile,
                           "solve the cross-section in this JSON file instead of a structure");
        command.add_flag("--print-section", words.printSection,
                         "print the structure's cross-section as a JSON section file instead of solving it");
    } else {
        return {2, "", "kalvex-cli: unknown command '" + name + "'\n"};
    }
    const std::string prefix = "kalvex-cli " + name + ": ";
    try {
        command.parse(std::vector<std::string>(args.rbegin(), args.rend() - 1));  // last first, without the name
    } catch (const CLI::CallForHelp&) {
        return {0, command.help(), ""};
    } catch (const CLI::ParseError& error) {
        return {2, "", prefix + error.what() + " (see kalvex-cli " + name + " --help)\n"};
    }
    try {
        if (name == "analyze") return Analyze(words);
        if (name == "synth") return Synth(words);
        if (name == "field") return Field(words);
        return Sweep(words);
    } catch (const UsageError& error) {
        return {2, "", prefix + error.what() + "\n"};
    }
}

}  // namespace cli
