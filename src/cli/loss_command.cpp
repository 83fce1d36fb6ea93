/*
 * Runs the loss command. It reads the command words into a Words record and builds a
 * cross-section, either from a structure's inputs as the field command does or from a section
 * file. It then sets the loss tangents and hands the section with a LossSetup to the loss model,
 * which evaluates every requested frequency. Run may also write a Touchstone file, and prints
 * either the model's CSV table or a JSON document of the setup, static matrices, budget,
 * closed-form comparison and each frequency point. Unreadable words throw UsageError (status 2,
 * reason on err); physical refusals throw Refusal (status 1, reason as JSON on out).
 */
#include "cli/loss_command.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cli/design_commands.hpp"
#include "cli/command_words.hpp"
#include "cli/section_file.hpp"
#include "fieldsolver/solver.hpp"
#include "loss/closed_form_section.hpp"
#include "loss/frequency_plan.hpp"
#include "loss/loss_model.hpp"
#include "loss/loss_table.hpp"
#include "loss/s_parameters.hpp"
#include "loss/touchstone.hpp"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// What the request refuses on physical grounds: exit status 1 with the reason in the document.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// For a structure this goes on every layer, and on the mask unless --mask-df is given. A section
// file keeps its own tangents unless --df is given.
constexpr double kFr4LossTangent = 0.02;  // a structure's laminate when no Df is given

// The structure's words as `field` takes them, and the loss's own.
struct Words : SectionWords {
    // No --units is told apart from a given one (not with --section); it means field's default.
    Words() { units.clear(); }

    // Exclusive with the structure and its section options; Run checks this first.
    std::string sectionFile;
    std::string refinement;
    // materials and copper
    std::string df, maskDf, anchor, temperature, conductivity;
    std::string roughness, rq, rz;
    // frequencies and length
    std::string frequency, from, to, points;
    bool logarithmic = false;
    std::string length;
    // outputs
    bool csv = false;
    std::string touchstone, reference, format;
    bool mixedMode = false;
    std::string budget, at;
};

// Cuts a list at every comma and keeps empty items. "" gives one empty item, and "1e9,,2e9" gives
// three with an empty middle one, left for the item's reader to judge.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // The comparison is <= so that a trailing comma, or an empty list, still yields a last empty
    // item. After the last item, start becomes size + 1 and the loop ends.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

// A length with its unit ("10in", "254mm", "0.25m", "500mils"); a bare number is in inches.
double LengthOf(const std::string& text) {
    // Suffixes are tried in order, so mm and um must come before m. Otherwise "254mm" would be cut
    // to "254m", which does not read as a number.
    static const std::pair<const char*, double> kUnits[] = {
        {"mils", 25.4e-6}, {"mil", 25.4e-6}, {"in", 0.0254}, {"mm", 1e-3}, {"cm", 1e-2}, {"um", 1e-6}, {"m", 1}};
    for (const auto& [suffix, metres] : kUnits) {
        const std::string_view unit(suffix);
        // The test is strictly greater, so a suffix alone, such as "mm", is never taken as a
        // length with a unit.
        if (text.size() > unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0) {
            if (const std::optional<double> v = Number(std::string_view(text).substr(0, text.size() - unit.size())))
                return *v * metres;
            // Only the first matching suffix is tried. If its number does not read, the whole text
            // is read below as a bare number of inches instead.
            break;
        }
    }
    // A bare number is in inches: "10" gives 10 × 0.0254 = 0.254 m.
    if (const std::optional<double> v = Number(text)) return *v * 0.0254;
    throw UsageError("--length '" + text + "' is not a length (a number with in, mm, cm, m, um or mils; bare: inches)");
}

// --rq / --rz: one height in micrometres for every surface, or SURFACE=HEIGHT[,...] with the
// surfaces top, foot, sides, planes (both) and all.
void PutHeights(const std::string& option, const std::string& text, loss::RoughnessModel model, bool isRz,
                loss::SurfaceRoughness& r) {
    // Each item sets only its own surfaces, and later items overwrite earlier ones. So
    // "all=2,top=5" leaves top at 5 µm and every other surface at 2 µm.
    for (const std::string& item : Split(text)) {
        const std::size_t equals = item.find('=');
        // An item with no '=' is a single height for all surfaces.
        const std::string surface = equals == std::string::npos ? "all" : item.substr(0, equals);
        // Heights are typed in micrometres and converted to metres (× 1e-6) before the model turns
        // them into a Roughness.
        const double um = NumberOf(option, equals == std::string::npos ? item : item.substr(equals + 1));
        const loss::Roughness value =
            isRz ? loss::RoughnessFromRz(model, um * 1e-6) : loss::RoughnessFromRq(model, um * 1e-6);
        bool known = false;
        auto put = [&](const char* name, loss::Roughness& to) {
            if (surface == name || surface == "all") {
                to = value;
                known = true;
            }
        };
        put("top", r.top);
        put("foot", r.foot);
        put("sides", r.sides);
        // "planes" sets both plane surfaces at once, and "all" matches this branch as well as each
        // put above.
        if (surface == "planes" || surface == "all") {
            r.planeBelow = r.planeAbove = value;
            known = true;
        }
        // known stays false only when the name matched none of top, foot, sides, planes or all.
        if (!known) throw UsageError(option + ": unknown surface '" + surface + "' (top, foot, sides, planes or all)");
    }
}

// With no --roughness, every surface keeps the default SurfaceRoughness. Heights given without a
// model are a usage error.
loss::SurfaceRoughness RoughnessOf(const Words& w) {
    loss::SurfaceRoughness r;
    if (w.roughness.empty()) {
        if (!w.rq.empty() || !w.rz.empty()) throw UsageError("--rq and --rz go with --roughness MODEL");
        return r;
    }
    loss::RoughnessModel model{};
    if (!loss::ParseRoughnessModel(w.roughness, &model))
        throw UsageError("--roughness '" + w.roughness + "' is not a model (none, hammerstad-jensen, huray, groisse)");
    // With the model "none", any --rq or --rz given is accepted and ignored.
    if (model == loss::RoughnessModel::None) return r;
    if (w.rq.empty() && w.rz.empty())
        throw UsageError(std::string("--roughness ") + w.roughness +
                         " needs the roughness: --rq or --rz in micrometres");
    if (!w.rq.empty() && !w.rz.empty()) throw UsageError("give the roughness as --rq or as --rz, not both");
    if (!w.rq.empty()) PutHeights("--rq", w.rq, model, false, r);
    if (!w.rz.empty()) PutHeights("--rz", w.rz, model, true, r);
    return r;
}

std::vector<double> FrequenciesOf(const Words& w) {
    std::string error;
    std::vector<double> out;
    // Any sweep option, even --log alone, counts as a sweep. So --log without --from and --to is
    // refused below.
    const bool sweep = !w.from.empty() || !w.to.empty() || !w.points.empty() || w.logarithmic;
    if (!w.frequency.empty() && sweep)
        throw UsageError("give --frequency or a sweep (--from, --to, --points), not both");
    if (!w.frequency.empty()) {
        std::vector<double> list;
        for (const std::string& item : Split(w.frequency)) list.push_back(NumberOf("--frequency", item));
        out = loss::CheckedFrequencies(std::move(list), &error);
    } else if (sweep) {
        if (w.from.empty() || w.to.empty()) throw UsageError("a sweep needs --from and --to (in Hz)");
        loss::FrequencySweep s;
        s.from = NumberOf("--from", w.from);
        s.to = NumberOf("--to", w.to);
        // The default point count when --points is absent.
        s.points = 200;
        if (!w.points.empty()) {
            const double points = NumberOf("--points", w.points);
            // The count must be a whole number from 1 to kMaxFrequencies, so 0 and 2.5 are
            // refused.
            if (points != std::floor(points) || points < 1 || points > loss::kMaxFrequencies)
                throw UsageError("--points must be a whole number from 1 to " + std::to_string(loss::kMaxFrequencies));
            s.points = static_cast<int>(points);
        }
        s.logarithmic = w.logarithmic;
        out = loss::SweepFrequencies(s, &error);
    } else {
        throw UsageError("give the frequencies: --frequency F[,F...] or --from A --to B [--points N] [--log], in Hz");
    }
    // Both frequency readers report a refusal as an empty list with the reason in error. It
    // becomes status 1, not a usage error.
    if (out.empty()) throw Refusal(error);
    return out;
}

// The section of a structure, built as `field` builds it. Its lengths are those of the section
// `field --print-section` prints, so the loss of a structure and of its printed section agree to
// the last digit (the mesh follows the lengths' last bits); one the solver cannot take is refused
// as that document would be.
fieldsolver::CrossSection StructureCrossSection(const Words& w) {
    // Copying into SectionWords keeps only the section's words. The units that Words clears are
    // restored to field's default, imperial.
    SectionWords words = w;
    if (words.units.empty()) words.units = "imperial";
    const StructureSection request = ReadStructureSection(words);
    const design::FieldGeometry geometry = request.Build();
    // The builder gives no section for inputs with no cross-section, such as the conductor current
    // structures; its reason is passed on.
    if (!geometry.section) throw Refusal(geometry.error);
    // The section is taken in the inputs' own print unit (mm or mils), so its lengths match those
    // of field --print-section.
    const fieldsolver::CrossSection section = AsPrinted(*geometry.section, request.PrintUnit());
    if (std::string problem = SectionProblem(section); !problem.empty()) throw Refusal(problem);
    return section;
}

// to_chars without a precision writes the shortest text that reads back to the same double; for
// example, 0.0254 gives "0.0254".
std::string Shortest(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// JSON has no NaN or infinity, so any non-finite value is written as null.
Json NumberJson(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

// m is an n × n matrix in row-major order: element (i, j) is at i*n + j. For n = 2, element (1, 0)
// is at index 2.
Json MatrixJson(const std::vector<double>& m, int n) {
    Json rows = Json::array();
    for (int i = 0; i < n; ++i) {
        Json row = Json::array();
        for (int j = 0; j < n; ++j) row.push_back(NumberJson(m[static_cast<std::size_t>(i * n + j)]));
        rows.push_back(std::move(row));
    }
    return rows;
}

Json ModeJson(const loss::ModeValues& m) {
    return {{"r", NumberJson(m.r)},
            {"l", NumberJson(m.l)},
            {"g", NumberJson(m.g)},
            {"c", NumberJson(m.c)},
            {"zo", {{"real", NumberJson(m.zo.real())}, {"imaginary", NumberJson(m.zo.imag())}}},
            {"er_effective", NumberJson(m.erEffective)},
            {"delay", NumberJson(m.delay)},
            {"attenuation_db_per_m",
             {{"conductor", NumberJson(loss::kDbPerNeper * m.alphaConductor)},
              {"roughness", NumberJson(loss::kDbPerNeper * m.alphaRoughness)},
              {"dielectric", NumberJson(loss::kDbPerNeper * m.alphaDielectric)},
              {"total", NumberJson(m.dbPerMetre)}}},
            {"loss_db_per_in", NumberJson(m.dbPerInch)},
            {"loss_db", NumberJson(m.dbForLength)}};
}

Json PointJson(const loss::FrequencyPoint& p) {
    const int n = p.rlgc.lines;
    // The frequency is written as given; every computed value goes through NumberJson.
    Json out = {{"frequency", p.frequency}, {"skin_depth", NumberJson(p.skinDepth)}};
    out["rlgc"] = {{"r", MatrixJson(p.rlgc.r, n)},
                   {"l", MatrixJson(p.rlgc.l, n)},
                   {"g", MatrixJson(p.rlgc.g, n)},
                   {"c", MatrixJson(p.rlgc.c, n)}};
    Json lines = Json::array();
    for (const loss::ModeValues& m : p.lines) lines.push_back(ModeJson(m));
    out["lines"] = std::move(lines);
    // The differential and common modes appear only for points that carry them.
    if (p.differential) out["differential"] = ModeJson(*p.differential);
    if (p.common) out["common"] = ModeJson(*p.common);
    return out;
}

// The closed forms where the section is a page's microstrip or stripline, fed the field's Zo and
// Er effective, so the difference is the loss formulas' alone.
Json ClosedFormJson(const fieldsolver::CrossSection& s, const loss::LossModel& model,
                    const std::vector<loss::FrequencyPoint>& points, double df) {
    // Sections that are not a recognised microstrip or stripline give null, and Run then leaves
    // out "closed_form".
    const std::optional<loss::ClosedFormLine> line = loss::RecogniseClosedFormLine(s);
    if (!line) return nullptr;
    const bool microstrip = line->kind == loss::ClosedFormLine::Kind::Microstrip;
    const double conductivity = model.setup().copper.Conductivity();
    Json rows = Json::array();
    for (const loss::FrequencyPoint& p : points) {
        // Only the first line's mode is compared with the closed forms.
        const loss::ModeValues& m = p.lines[0];
        const loss::ClosedFormLoss closed = loss::ClosedFormAt(*line, m, p.frequency, conductivity, df);
        rows.push_back({{"frequency", p.frequency},
                        {"conductor_db_per_m", NumberJson(loss::kDbPerNeper * closed.conductor)},
                        {"dielectric_db_per_m", NumberJson(loss::kDbPerNeper * closed.dielectric)},
                        {"field_conductor_db_per_m", NumberJson(loss::kDbPerNeper * m.alphaConductor)},
                        {"field_dielectric_db_per_m", NumberJson(loss::kDbPerNeper * m.alphaDielectric)}});
    }
    return {{"structure", loss::ClosedFormName(line->kind)},
            {"note", microstrip
                         ? "Wheeler's incremental inductance on Hammerstad-Jensen's impedance; dielectric loss "
                           "from the filling factor; smooth copper, Df at the anchor, the field's Zo and Er effective"
                         : "Wheeler's incremental inductance in its textbook closed form; dielectric loss "
                           "pi f sqrt(Er) Df / c; smooth copper, Df at the anchor, the field's Zo"},
            {"points", std::move(rows)}};
}

ScriptOutcome Run(const Words& w) {
    // The structure and --section are exclusive, and one is required. The message says which of
    // the two cases applies.
    if (w.structure.empty() == w.sectionFile.empty())
        throw UsageError(w.sectionFile.empty() ? "a structure or --section FILE is required"
                                               : "--section solves the file alone: give no structure with it");
    // Any --units counts here, which is why Words starts with empty units instead of "imperial".
    if (!w.sectionFile.empty() &&
        (!w.assignments.empty() || !w.units.empty() || !w.maskThickness.empty() || !w.maskOnCopper.empty() ||
         !w.maskEr.empty() || !w.etch.empty() || !w.topWidth.empty() || !w.pourGap.empty()))
        throw UsageError("--section solves the file alone: give no inputs or section options with it");

    loss::LossSetup setup;
    if (!w.refinement.empty()) {
        const double r = NumberOf("--refinement", w.refinement);
        // The refinement must be a whole number within the solver's range, e.g. 1.5 or a value
        // past kHighestRefinement is refused.
        if (r != std::floor(r) || r < fieldsolver::kLowestRefinement || r > fieldsolver::kHighestRefinement)
            throw UsageError("--refinement must be a whole number from " +
                             std::to_string(fieldsolver::kLowestRefinement) + " to " +
                             std::to_string(fieldsolver::kHighestRefinement));
        setup.refinement = static_cast<int>(r);
    }
    if (!w.anchor.empty()) setup.anchorFrequency = NumberOf("--anchor", w.anchor);
    if (!w.temperature.empty()) setup.copper.temperature = NumberOf("--temperature", w.temperature);
    if (!w.conductivity.empty()) setup.copper.conductivity = NumberOf("--conductivity", w.conductivity);
    if (!w.length.empty()) setup.length = LengthOf(w.length);
    setup.roughness = RoughnessOf(w);
    // All options are read and checked before the section file is read or anything is solved.
    const std::vector<double> frequencies = FrequenciesOf(w);
    double reference = 50;
    if (!w.reference.empty()) reference = NumberOf("--reference", w.reference);
    loss::TouchstoneOptions touchstone;
    if (!w.format.empty()) {
        if (w.format == "ma") touchstone.format = loss::TouchstoneFormat::MagnitudeAngle;
        else if (w.format == "db") touchstone.format = loss::TouchstoneFormat::DecibelAngle;
        else if (w.format == "ri") touchstone.format = loss::TouchstoneFormat::RealImaginary;
        else throw UsageError("--format '" + w.format + "' is not ma, db or ri");
    }
    // Touchstone-only options are refused when no --touchstone file is given.
    if ((!w.format.empty() || w.mixedMode || !w.reference.empty()) && w.touchstone.empty())
        throw UsageError("--format, --reference and --mixed-mode go with --touchstone FILE");
    if (!w.at.empty() && w.budget.empty()) throw UsageError("--at goes with --budget");

    fieldsolver::CrossSection section;
    Json out;
    if (!w.sectionFile.empty()) {
        // A file that cannot be parsed is a usage error (status 2). A readable section that the
        // solver cannot take is a Refusal (status 1).
        const SectionReading reading = ReadSection(ReadSectionFile(w.sectionFile));
        if (reading.malformed) throw UsageError(w.sectionFile + ": " + reading.error);
        out["section"] = w.sectionFile;
        if (!reading.section) throw Refusal(reading.error);
        section = *reading.section;
    } else {
        out["structure"] = w.structure;
        section = StructureCrossSection(w);
    }
    // The laminate's loss tangent: --df for every layer, else the file's, else FR-4's for a
    // structure (its page knows only Er).
    double df = kFr4LossTangent;
    // One tangent goes on every layer when --df is given, or always for a structure. A file's
    // layers otherwise keep their own tangents.
    if (!w.df.empty()) df = NumberOf("--df", w.df);
    for (fieldsolver::Layer& layer : section.layers)
        if (!w.df.empty() || w.sectionFile.empty()) layer.lossTangent = df;
    // The mask takes --mask-df when given. For a structure it otherwise takes the laminate's
    // tangent, and a file's mask keeps its own.
    if (section.mask && (!w.maskDf.empty() || w.sectionFile.empty()))
        section.mask->lossTangent = w.maskDf.empty() ? df : NumberOf("--mask-df", w.maskDf);
    // --mask-df is refused for a section without a mask.
    if (!w.maskDf.empty() && !section.mask) throw UsageError("--mask-df: the section has no solder mask");

    // Prepare returns either a model or the reason there is none; a missing model becomes a
    // Refusal.
    const loss::Prepared prepared = loss::Prepare(section, setup);
    if (!prepared.model) throw Refusal(prepared.error);
    const loss::LossModel& model = *prepared.model;
    const std::vector<loss::FrequencyPoint> points = model.Sweep(frequencies);

    if (!w.touchstone.empty()) {
        if (!model.hasReturn())
            throw Refusal(
                "with nothing grounded the lines have no single-ended ports (only the differential mode has a "
                "return): no Touchstone file");
        // A Touchstone file's frequencies ascend: the list sorted, each once.
        std::vector<double> ascending = frequencies;
        std::sort(ascending.begin(), ascending.end());
        ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
        loss::SParameters s = loss::LineSParameters(model, ascending, setup.length, reference);
        // The test is written as !(reference > 0), so NaN is refused along with 0 and negative
        // values.
        if (!(reference > 0)) throw Refusal("the reference impedance must be above 0 ohms");
        if (w.mixedMode) {
            // Mixed mode is defined only for exactly two lines.
            if (model.lineCount() != 2) throw Refusal("mixed-mode S-parameters need a pair (two lines)");
            s = loss::MixedMode(s);
        }
        touchstone.comments = {
            "Made by kalvex-cli loss" + (w.sectionFile.empty() ? " " + w.structure : " --section " + w.sectionFile),
            "Length " + Shortest(setup.length) + " m, reference " + Shortest(reference) + " ohms"};
        // The stream is binary so the text is written byte for byte. A failed open or write shows
        // up at flush and becomes a Refusal.
        std::ofstream file(w.touchstone, std::ios::binary);
        file << loss::WriteTouchstone(s, touchstone);
        if (!file.flush()) throw Refusal("cannot write the Touchstone file '" + w.touchstone + "'");
        out["touchstone"] = {
            {"file", w.touchstone}, {"ports", s.ports}, {"mixed_mode", s.mixedMode}, {"reference_ohms", reference}};
    }

    // --csv replaces the whole JSON document with the model's table, and the exit status is 0. Any
    // Touchstone file has already been written by this point.
    if (w.csv) return {0, loss::WriteLossCsv(points), ""};

    out["lines"] = model.lineCount();
    out["length"] = {{"value", setup.length}, {"unit", "m"}};
    out["copper"] = {
        {"conductivity", setup.copper.Conductivity()}, {"unit", "S/m"}, {"temperature", setup.copper.temperature}};
    Json roughness = Json::object();
    const std::pair<const char*, const loss::Roughness*> surfaces[] = {// clang-format off
        {"top", &setup.roughness.top},               {"foot", &setup.roughness.foot},
        {"sides", &setup.roughness.sides},           {"plane_below", &setup.roughness.planeBelow},
        {"plane_above", &setup.roughness.planeAbove}};
    // clang-format on
    for (const auto& [name, r] : surfaces) {
        Json entry = {{"model", loss::RoughnessModelName(r->model)}};
        // Huray is reported by Rz, any other model except none by Rq, both in micrometres. The
        // none model reports neither.
        if (r->model == loss::RoughnessModel::Huray) entry["rz_um"] = r->rz / 1e-6;
        else if (r->model != loss::RoughnessModel::None) entry["rq_um"] = r->rq / 1e-6;
        roughness[name] = std::move(entry);
    }
    out["roughness"] = std::move(roughness);
    out["materials_anchor_hz"] = setup.anchorFrequency;
    const int n = model.lineCount();
    out["static"] = {{"capacitance", MatrixJson(model.staticCapacitance(), n)},
                     {"external_inductance", MatrixJson(model.externalInductance(), n)},
                     {"dc_resistance", MatrixJson(model.dcResistance(), n)},
                     {"units", {{"capacitance", "F/m"}, {"inductance", "H/m"}, {"resistance", "ohm/m"}}}};
    out["units"] = {{"frequency", "Hz"}, {"r", "ohm/m"}, {"l", "H/m"},     {"g", "S/m"},
                    {"c", "F/m"},        {"zo", "ohms"}, {"delay", "s/m"}, {"skin_depth", "m"}};

    int status = 0;
    if (!w.budget.empty()) {
        const double budget = NumberOf("--budget", w.budget);
        loss::ModeChoice mode;
        if (n >= 2) mode.kind = loss::ModeChoice::Kind::Differential;
        std::string error;
        Json b = {{"budget_db", budget}, {"mode", n >= 2 ? "differential" : "line 0"}};
        if (!w.at.empty()) {
            const double f = NumberOf("--at", w.at);
            b["frequency"] = f;
            b["longest_length_m"] = NumberJson(loss::LengthForBudget(model, mode, budget, f, &error));
        } else {
            b["length_m"] = setup.length;
            b["frequency"] = NumberJson(loss::FrequencyForBudget(model, mode, budget, setup.length, 1e6, 1e12, &error));
        }
        if (!error.empty()) {
            b["error"] = error;
            status = 1;
        }
        out["budget"] = std::move(b);
    }
    // The closed forms use the first layer's loss tangent, or 0 for a section with no layers.
    const Json closed =
        ClosedFormJson(section, model, points, section.layers.empty() ? 0 : section.layers[0].lossTangent);
    if (!closed.is_null()) out["closed_form"] = closed;
    Json list = Json::array();
    for (const loss::FrequencyPoint& p : points) list.push_back(PointJson(p));
    out["points"] = std::move(list);
    return {status, out.dump(2) + "\n", ""};
}

}  // namespace

// Reads the command words with CLI11 and runs the loss command. It returns help on out with status
// 0, unreadable words on err with status 2, and refusals as a JSON document on out with status 1.
ScriptOutcome RunLossCommand(const std::vector<std::string>& args) {
    Words w;
    CLI::App command;
    command.name("kalvex-cli loss");
    command.description(
        "The loss of a structure's cross-section (inputs as for kalvex-cli field) or of a section file, over frequency:\n"
        "RLGC, Zo, Er effective, delay, the attenuation by cause (conductor, roughness, dielectric) and the insertion\n"
        "loss, as JSON (CSV with --csv); a Touchstone file of the line (.s2p for one line, .s4p for a pair).\n"
        "  example: kalvex-cli loss microstrip width=10 height=5.5 --frequency 1e9,10e9 --length 10in\n"
        "  example: kalvex-cli loss edge-coupled-stripline --from 10e6 --to 20e9 --points 200 --touchstone pair.s4p\n"
        "  example: kalvex-cli loss stripline --roughness huray --rz 5 --frequency 14e9 --budget 10 --at 14e9\n"
        "Values are SI per metre. Exit status 1 when the section or a value is refused (the document says why),\n"
        "2 for a request that cannot be read.");
    command.add_option("structure", w.structure, "the structure's id (as for kalvex-cli field); not with --section");
    command.add_option("inputs", w.assignments, "inputs as NAME=VALUE, e.g. width=6 height=4");
    command.add_option("--units", w.units, "imperial (mils, default) or metric (mm) for the inputs");
    command.add_option("--section", w.sectionFile,
                       "a cross-section JSON file (format in the README) instead of a structure");
    command.add_option("--mask-thickness", w.maskThickness, "solder mask over the laminate (as for field)");
    command.add_option("--mask-on-copper", w.maskOnCopper, "solder mask over the copper (as for field)");
    command.add_option("--mask-er", w.maskEr, "the mask's Er (as for field)");
    command.add_option("--etch", w.etch, "none or 1:1 (as for field)");
    command.add_option("--top-width", w.topWidth, "etched top width (as for field)");
    command.add_option("--pour-gap", w.pourGap, "coplanar ground pour gap (as for field)");
    command.add_option("--refinement", w.refinement, "the field solver's mesh steps from the default 0");
    command.add_option("--df", w.df,
                       "the laminate's loss tangent at the anchor (default: the file's; 0.02 for a structure)");
    command.add_option("--mask-df", w.maskDf, "the mask's loss tangent (default: as the laminate for a structure)");
    command.add_option("--anchor", w.anchor, "the frequency in Hz at which Er and Df hold (default 1e9)");
    command.add_option("--temperature", w.temperature, "the copper's temperature in degC (default 20)");
    command.add_option("--conductivity", w.conductivity, "the copper's conductivity at 20 degC in S/m (default 5.8e7)");
    command.add_option("--roughness", w.roughness, "none, hammerstad-jensen, groisse (from Rq) or huray (from Rz)");
    command.add_option("--rq", w.rq,
                       "RMS roughness in um: HEIGHT, or SURFACE=HEIGHT[,...] (top, foot, sides, planes, all)");
    command.add_option("--rz", w.rz, "ten-point roughness in um, as --rq");
    command.add_option("--frequency", w.frequency, "frequencies in Hz: F[,F...]");
    command.add_option("--from", w.from, "a sweep's first frequency in Hz");
    command.add_option("--to", w.to, "a sweep's last frequency in Hz");
    command.add_option("--points", w.points, "a sweep's points (default 200)");
    command.add_flag("--log", w.logarithmic, "space the sweep logarithmically");
    command.add_option("--length", w.length,
                       "the line's length: 10in, 254mm, 0.25m, 500mils (bare: inches; default 1in)");
    command.add_flag("--csv", w.csv, "print a CSV table instead of JSON");
    command.add_option("--touchstone", w.touchstone, "write the line's S-parameters to this Touchstone 1.1 file");
    command.add_option("--reference", w.reference, "the Touchstone reference impedance in ohms (default 50)");
    command.add_option("--format", w.format, "the Touchstone number format: ma (default), db or ri");
    command.add_flag("--mixed-mode", w.mixedMode, "a pair's Touchstone file in mixed mode (D1, D2, C1, C2)");
    command.add_option(
        "--budget", w.budget,
        "a loss budget in dB: the frequency at which the length reaches it, or with --at F the longest line");
    command.add_option("--at", w.at, "the frequency in Hz for --budget");
    const std::string prefix = "kalvex-cli loss: ";
    try {
        // CLI11's vector parse takes its words in reverse order. Stopping at rend() - 1 leaves out
        // args[0], the command's own name.
        command.parse(std::vector<std::string>(args.rbegin(), args.rend() - 1));
    } catch (const CLI::CallForHelp&) {
        return {0, command.help(), ""};
    } catch (const CLI::ParseError& error) {
        return {2, "", prefix + error.what() + " (see kalvex-cli loss --help)\n"};
    }
    try {
        return Run(w);
    } catch (const UsageError& error) {
        return {2, "", prefix + error.what() + "\n"};
    } catch (const Refusal& error) {
        Json out = {{"error", error.what()}};
        return {1, out.dump(2) + "\n", ""};
    }
}

}  // namespace cli
