#include "cli/stackup_command.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "cli/command_words.hpp"
#include "cli/section_file.hpp"
#include "stackup/kicad_import.hpp"
#include "stackup/rules_csv.hpp"
#include "stackup/stackup_file.hpp"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

struct Request {
    std::string file;
    std::string project;
    bool solveWidths = false;
    std::string solveFor = "width";
    std::string grid;
    std::string units = "mm";
    bool json = false, csv = false;
    std::string printSection;
    std::string save;
    std::string report;
    std::string lossFrequency;
    int refinement = 0;
};

StackupReportWriter& ReportWriter() {
    static StackupReportWriter writer;
    return writer;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A length such as "0.1mil", "0.005mm", "5um", or a number in `units`, in metres.
double LengthOf(const std::string& text, const std::string& units, const char* what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    std::string unit(end, text.data() + text.size());
    if (unit.empty()) unit = units;
    if (unit == "mil") unit = "mils";
    const std::optional<double> metres = stackup::MetresPerUnit(unit);
    if (error != std::errc() || !metres || !std::isfinite(value) || !(value > 0))
        throw UsageError(std::string(what) + " '" + text + "' is not a positive length (e.g. 0.1mil or 0.005mm)");
    return value * *metres;
}

// A frequency such as "10GHz", "500MHz" or "1e9" (hertz), in hertz.
double FrequencyOf(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string unit(end, text.data() + text.size());
    const double scale = unit.empty() || unit == "Hz" ? 1
                         : unit == "kHz"              ? 1e3
                         : unit == "MHz"              ? 1e6
                         : unit == "GHz"              ? 1e9
                                                      : 0;
    if (error != std::errc() || scale == 0 || !std::isfinite(value) || !(value > 0))
        throw UsageError("--loss-frequency '" + text + "' is not a positive frequency (e.g. 5GHz or 1e9)");
    return value * scale;
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Rounds to 9 significant digits in the output unit, so 0.1524 mm does not print as 0.15240000000000001.
double InUnit(double metres, double perUnit) { return std::stod(Format("%.9g", metres / perUnit)); }

Json LayerName(const stackup::Stackup& s, std::optional<int> index) {
    if (!index) return nullptr;
    return s.layers[static_cast<std::size_t>(*index)].name;
}

struct Loaded {
    stackup::Stackup stackup;
    std::vector<std::string> notes;
};

// The stackup of a .kxstack file or a KiCad board (with its project): a refused file is exit 1.
std::optional<Loaded> Load(const Request& request, std::string& error) {
    if (EndsWith(request.file, ".kicad_pcb")) {
        stackup::KicadImport import = stackup::ImportKicadFiles(request.file, request.project);
        if (!import.stackup) {
            error = import.error;
            return std::nullopt;
        }
        return Loaded{std::move(*import.stackup), std::move(import.notes)};
    }
    if (!request.project.empty()) throw UsageError("--pro goes with a KiCad board (.kicad_pcb)");
    stackup::FileReading reading = stackup::ReadStackupFile(request.file);
    if (!reading.stackup) {
        error = reading.error;
        return std::nullopt;
    }
    return Loaded{std::move(*reading.stackup), {}};
}

// "RULE:LAYER": the rule by name or number from 1, the routing layer by its copper name.
std::pair<int, int> RuleAndEntry(const stackup::Stackup& s, const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) throw UsageError("--print-section takes RULE:LAYER, e.g. \"50R:L3\"");
    const std::string ruleWord = text.substr(0, colon), layerWord = text.substr(colon + 1);
    int rule = -1;
    for (std::size_t r = 0; r < s.rules.size(); ++r)
        if (s.rules[r].name == ruleWord) rule = static_cast<int>(r);
    if (rule < 0) {
        int number = 0;
        const auto [end, error] = std::from_chars(ruleWord.data(), ruleWord.data() + ruleWord.size(), number);
        if (error == std::errc() && end == ruleWord.data() + ruleWord.size() && number >= 1 &&
            number <= static_cast<int>(s.rules.size()))
            rule = number - 1;
    }
    if (rule < 0) throw UsageError("no rule '" + ruleWord + "' in the stackup");
    const auto& entries = s.rules[static_cast<std::size_t>(rule)].layers;
    for (std::size_t e = 0; e < entries.size(); ++e)
        if (s.layers[static_cast<std::size_t>(entries[e].layer)].name == layerWord) return {rule, static_cast<int>(e)};
    throw UsageError("rule '" + s.rules[static_cast<std::size_t>(rule)].name + "' does not route on layer '" +
                     layerWord + "'");
}

Json ResultJson(const stackup::Rule& rule, const stackup::LayerResult& result) {
    if (!result.solved) return {{"error", result.error}};
    Json out;
    if (stackup::IsDifferential(rule.kind)) {
        out["zdiff"] = result.zdiff;
        out["zcommon"] = result.zcommon;
    } else {
        out["zo"] = result.zo;
    }
    out["er_effective"] = result.erEffective;
    out["delay_ps_per_inch"] = result.delayPerInch * 1e12;
    out["within_tolerance"] = result.withinTolerance;
    if (result.lossDbPerInch) out["loss_db_per_inch"] = *result.lossDbPerInch;
    else if (!result.lossError.empty()) out["loss_error"] = result.lossError;
    return out;
}

Json DocumentJson(const Request& request, const Loaded& loaded,
                  const std::vector<std::vector<stackup::LayerResult>>& results,
                  const std::vector<std::vector<stackup::WidthSolution>>* solutions, double perUnit, double grid) {
    const stackup::Stackup& s = loaded.stackup;
    const auto length = [&](double metres) { return InUnit(metres, perUnit); };
    Json layers = Json::array();
    for (std::size_t i = 0; i < s.layers.size(); ++i) {
        const stackup::Layer& layer = s.layers[i];
        Json l = {{"index", i + 1}, {"kind", std::string(stackup::LayerKindWord(layer))}};
        if (layer.kind == stackup::LayerKind::Copper) {
            l["name"] = layer.name;
            l["role"] = std::string(stackup::CopperRoleWord(layer.role));
            l["thickness"] = length(layer.thickness);
            const stackup::References planes = stackup::ReferencePlanes(s, static_cast<int>(i));
            l["plane_above"] = LayerName(s, planes.above);
            l["plane_below"] = LayerName(s, planes.below);
        } else {
            l["material"] = layer.material;
            l["thickness"] = length(layer.thickness);
            l["er"] = layer.er;
            l["loss_tangent"] = layer.lossTangent;
            l["frequency_hz"] = layer.frequency;
        }
        layers.push_back(std::move(l));
    }
    Json rules = Json::array();
    for (std::size_t r = 0; r < s.rules.size(); ++r) {
        const stackup::Rule& rule = s.rules[r];
        Json entries = Json::array();
        for (std::size_t e = 0; e < rule.layers.size(); ++e) {
            const stackup::RuleLayer& entry = rule.layers[e];
            const stackup::References refs = stackup::ReferencesOf(s, entry);
            Json j = {{"layer", s.layers[static_cast<std::size_t>(entry.layer)].name}, {"width", length(entry.width)}};
            if (stackup::IsDifferential(rule.kind)) j["spacing"] = length(entry.spacing);
            if (stackup::IsCoplanar(rule.kind)) j["pour_gap"] = length(entry.pourGap);
            j["plane_above"] = LayerName(s, refs.above);
            j["plane_below"] = LayerName(s, refs.below);
            if (solutions) {
                const stackup::WidthSolution& solution = (*solutions)[r][e];
                j["solved"] = solution.solved ? Json{{"solves", solution.solves}} : Json{{"error", solution.error}};
            }
            j["result"] = ResultJson(rule, results[r][e]);
            entries.push_back(std::move(j));
        }
        rules.push_back(
            {{"name", rule.name},
             {"kind", std::string(stackup::RuleKindWord(rule.kind))},
             {"target", rule.target},
             {"result", stackup::IsDifferential(rule.kind) ? "zdiff" : "zo"},
             {"tolerance", {{"value", rule.tolerance.value}, {"unit", rule.tolerance.percent ? "%" : "ohms"}}},
             {"layers", std::move(entries)}});
    }
    const std::string symmetry = stackup::SymmetryProblem(s);
    Json out = {{"file", request.file},
                {"units", request.units},
                {"name", s.name},
                {"typical", s.typical},
                {"total_thickness", length(stackup::TotalThickness(s))},
                {"symmetric", symmetry.empty()}};
    if (!symmetry.empty()) out["symmetry"] = symmetry;
    if (solutions) out["grid"] = length(grid);
    if (s.lossFrequency > 0) out["loss_frequency_hz"] = s.lossFrequency;
    out["layers"] = std::move(layers);
    out["rules"] = std::move(rules);
    if (!loaded.notes.empty()) out["notes"] = loaded.notes;
    return out;
}

std::string TextTable(const Loaded& loaded, const std::vector<std::vector<stackup::LayerResult>>& results,
                      double perUnit, const std::string& unit) {
    const stackup::Stackup& s = loaded.stackup;
    std::string text = s.name.empty() ? std::string() : s.name + (s.typical ? " (typical values)" : "") + "\n";
    text += "total thickness " + Format("%.4g", stackup::TotalThickness(s) / perUnit) + " " + unit;
    const std::string symmetry = stackup::SymmetryProblem(s);
    text += symmetry.empty() ? ", symmetric\n" : ", not symmetric: " + symmetry + "\n";
    if (s.lossFrequency > 0) text += "loss at " + Format("%.6g", s.lossFrequency / 1e9) + " GHz\n";
    for (std::size_t i = 0; i < s.layers.size(); ++i) {
        const stackup::Layer& layer = s.layers[i];
        text += Format("%3.0f  ", static_cast<double>(i + 1)) + std::string(stackup::LayerKindWord(layer)) + "  ";
        if (layer.kind == stackup::LayerKind::Copper)
            text += layer.name + " (" + std::string(stackup::CopperRoleWord(layer.role)) + ")  ";
        else text += (layer.material.empty() ? "" : layer.material + "  ") + "Er " + Format("%.3g", layer.er) + "  ";
        text += Format("%.4g", layer.thickness / perUnit) + " " + unit + "\n";
    }
    for (std::size_t r = 0; r < s.rules.size(); ++r) {
        const stackup::Rule& rule = s.rules[r];
        const bool pair = stackup::IsDifferential(rule.kind);
        text += "\nrule \"" + rule.name + "\" (" + std::string(stackup::RuleKindWord(rule.kind)) + "), target " +
                (pair ? "Zdiff " : "Zo ") + Format("%.4g", rule.target) + " ohms +/- " +
                Format("%.4g", rule.tolerance.value) + (rule.tolerance.percent ? " %\n" : " ohms\n");
        for (std::size_t e = 0; e < rule.layers.size(); ++e) {
            const stackup::RuleLayer& entry = rule.layers[e];
            const stackup::LayerResult& result = results[r][e];
            text += "  " + s.layers[static_cast<std::size_t>(entry.layer)].name + "  width " +
                    Format("%.4g", entry.width / perUnit);
            if (pair) text += "  spacing " + Format("%.4g", entry.spacing / perUnit);
            if (stackup::IsCoplanar(rule.kind)) text += "  gap " + Format("%.4g", entry.pourGap / perUnit);
            text += " " + unit + "  ";
            if (!result.solved) {
                text += "no answer: " + result.error + "\n";
                continue;
            }
            text += (pair ? "Zdiff " : "Zo ") + Format("%.2f", result.value) + " ohms";
            if (pair) text += "  Zcommon " + Format("%.2f", result.zcommon);
            text += "  Er eff " + Format("%.3f", result.erEffective) + "  " +
                    Format("%.1f", result.delayPerInch * 1e12) + " ps/in";
            if (result.lossDbPerInch) text += "  " + Format("%.3f", *result.lossDbPerInch) + " dB/in";
            else if (!result.lossError.empty()) text += "  no loss: " + result.lossError;
            text += result.withinTolerance ? "\n" : "  OUTSIDE TOLERANCE\n";
        }
    }
    for (const std::string& note : loaded.notes) text += "note: " + note + "\n";
    return text;
}

ScriptOutcome Run(const Request& request) {
    const std::optional<double> perUnit = stackup::MetresPerUnit(request.units);
    if (!perUnit) throw UsageError("--units must be mm, mils, um, in or m");
    if (request.json && request.csv) throw UsageError("--json and --csv exclude each other");
    if (request.refinement < fieldsolver::kLowestRefinement || request.refinement > fieldsolver::kHighestRefinement)
        throw UsageError("--refinement must be a whole number from " + std::to_string(fieldsolver::kLowestRefinement) +
                         " to " + std::to_string(fieldsolver::kHighestRefinement));
    if (!request.grid.empty() && !request.solveWidths) throw UsageError("--grid goes with --solve-widths");
    if (request.solveFor != "width" && request.solveFor != "spacing")
        throw UsageError("--solve-for must be width or spacing");
    const double grid = request.grid.empty()
                            ? (request.units == "mils" || request.units == "in" ? stackup::kDefaultGridImperial
                                                                                : stackup::kDefaultGridMetric)
                            : LengthOf(request.grid, request.units, "--grid");
    if (!request.report.empty() && !ReportWriter())
        throw UsageError("--report is not available in this build of kalvex-cli");

    std::string error;
    std::optional<Loaded> loaded = Load(request, error);
    if (!loaded) return {1, "", "kalvex-cli stackup: " + request.file + ": " + error + "\n"};
    fieldsolver::Options options;
    options.refinement = request.refinement;
    options.picture = false;

    if (!request.printSection.empty()) {
        const auto [rule, entry] = RuleAndEntry(loaded->stackup, request.printSection);
        const stackup::SectionBuild build = stackup::BuildSection(loaded->stackup, rule, entry);
        if (!build.section) return {1, "", "kalvex-cli stackup: " + build.error + "\n"};
        return {0, PrintSection(*build.section, "mm"), ""};
    }

    if (!request.lossFrequency.empty()) loaded->stackup.lossFrequency = FrequencyOf(request.lossFrequency);
    std::optional<stackup::SolvedStackup> solved;
    if (request.solveWidths) {
        solved = stackup::SolveAllWidths(
            loaded->stackup, request.solveFor == "spacing" ? stackup::SolveFor::Spacing : stackup::SolveFor::Width,
            grid, options);
        loaded->stackup = solved->stackup;
    }
    const auto results = stackup::EvaluateAll(loaded->stackup, options);

    std::string err;
    if (!request.save.empty()) {
        const std::string failure = stackup::SaveStackupFile(request.save, loaded->stackup, request.units);
        if (!failure.empty()) return {1, "", "kalvex-cli stackup: " + failure + "\n"};
    }
    if (!request.report.empty()) {
        // The fabricator report: written by the writer a front end registered.
        const std::string failure = ReportWriter()(loaded->stackup, results, request.file, request.report);
        if (!failure.empty()) return {1, "", "kalvex-cli stackup: " + failure + "\n"};
    }
    if (request.csv) return {0, stackup::RulesCsv(loaded->stackup, results, request.units), err};
    if (request.json)
        return {0,
                DocumentJson(request, *loaded, results, solved ? &solved->solutions : nullptr, *perUnit, grid).dump(2) +
                    "\n",
                err};
    return {0, TextTable(*loaded, results, *perUnit, request.units), err};
}

}  // namespace

void SetStackupReportWriter(StackupReportWriter writer) { ReportWriter() = std::move(writer); }

ScriptOutcome RunStackupCommand(const std::vector<std::string>& args) {
    Request request;
    CLI::App command;
    command.name("kalvex-cli stackup");
    command.description(
        "A board's layer stack and its impedance rules, every rule on every routing layer solved by the 2-D field\n"
        "solver: Zo or Zdiff and Zcommon, effective Er, delay per inch, and whether it is within tolerance.\n"
        "  example: kalvex-cli stackup board.kxstack --json\n"
        "  example: kalvex-cli stackup board.kicad_pcb --pro board.kicad_pro --solve-widths --grid 0.1mil --csv\n"
        "  example: kalvex-cli stackup board.kxstack --print-section \"100R:L3\" > pair.json\n"
        "Exit status 1 when the file is refused (the reason on stderr), 2 for a request that cannot be read.");
    command.add_option("file", request.file, "a stackup (.kxstack) or a KiCad board (.kicad_pcb)")->required();
    command.add_option("--pro", request.project, "the KiCad project (.kicad_pro) whose net classes become rules");
    command.add_flag("--solve-widths", request.solveWidths,
                     "solve every rule's width on every layer for its target, rounded to the grid");
    command.add_option("--solve-for", request.solveFor, "width (default) or spacing: a pair's spacing, its width kept");
    command.add_option("--grid", request.grid,
                       "the manufacturing grid, e.g. 0.1mil or 0.005mm (default 0.005 mm; 0.1 mil with --units mils)");
    command.add_option("--units", request.units, "lengths in the output: mm (default), mils, um, in or m");
    command.add_flag("--json", request.json, "print JSON");
    command.add_flag("--csv", request.csv, "print the rules table as CSV");
    command.add_option(
        "--print-section", request.printSection,
        "print the cross-section of RULE:LAYER (rule name or number, copper layer name) as a section file "
        "for kalvex-cli field --section");
    command.add_option("--save", request.save, "save the stackup (with solved widths) as a .kxstack file");
    command.add_option("--loss-frequency", request.lossFrequency,
                       "add each result's loss per inch at this frequency, e.g. 5GHz (copper roughness from the file)");
    command.add_option("--refinement", request.refinement, "field solver mesh steps from the default 0 (-2 to 2)");
    command.add_option("--report", request.report, "write the fabricator report (PDF) to this file");
    try {
        command.parse(std::vector<std::string>(args.rbegin(), args.rend() - 1));
    } catch (const CLI::CallForHelp&) {
        return {0, command.help(), ""};
    } catch (const CLI::ParseError& error) {
        return {2, "", std::string("kalvex-cli stackup: ") + error.what() + " (see kalvex-cli stackup --help)\n"};
    }
    try {
        return Run(request);
    } catch (const UsageError& error) {
        return {2, "", std::string("kalvex-cli stackup: ") + error.what() + "\n"};
    }
}

}  // namespace cli
