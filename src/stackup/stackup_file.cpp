#include "stackup/stackup_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <cstring>

#include "fieldsolver/length_units.hpp"

namespace stackup {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kFormat = "kalvex-stackup";
constexpr std::size_t kMaxFileBytes = 16u << 20;
constexpr int kMaxNesting = 32;  // the format nests 5 deep
constexpr std::size_t kMaxLayers = 500, kMaxRules = 500;

// A problem in the document: what is wrong, placed by the reader.
struct Bad {
    std::string message;
};

// One JSON object of the document, read key by key; every key must be known to the reader.
class Object {
public:
    Object(const Json& json, std::string place, std::set<std::string> allowed) : json_(json), place_(std::move(place)) {
        if (!json.is_object()) Fail("must be an object");
        for (const auto& item : json.items())
            if (!allowed.count(item.key())) Fail("unknown key \"" + item.key() + "\"");
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw Bad{place_.empty() ? message : place_ + ": " + message};
    }

    bool has(const char* key) const { return json_.contains(key) && !json_.at(key).is_null(); }

    const Json& at(const char* key) const {
        if (!json_.contains(key)) Fail("\"" + std::string(key) + "\" is missing");
        return json_.at(key);
    }

    std::string text(const char* key) const {
        const Json& value = at(key);
        if (!value.is_string()) Fail("\"" + std::string(key) + "\" must be a text");
        return value.get<std::string>();
    }
    std::string optionalText(const char* key) const { return has(key) ? text(key) : std::string(); }

    double number(const char* key) const {
        const Json& value = at(key);
        if (!value.is_number()) Fail("\"" + std::string(key) + "\" must be a number");
        const double number = value.get<double>();
        if (!std::isfinite(number)) Fail("\"" + std::string(key) + "\" must be a finite number");
        return number;
    }

    double positive(const char* key, const char* what) const {
        const double value = number(key);
        if (!(value > 0)) Fail("\"" + std::string(key) + "\" must be a positive " + what);
        return value;
    }

    bool boolean(const char* key) const {
        const Json& value = at(key);
        if (!value.is_boolean()) Fail("\"" + std::string(key) + "\" must be true or false");
        return value.get<bool>();
    }

    const std::string& place() const { return place_; }

private:
    const Json& json_;
    std::string place_;
};

template <typename Enum>
struct Name {
    Enum value;
    std::string_view name;
};

const Name<CopperRole> kRoles[] = {{CopperRole::Signal, CopperRoleWord(CopperRole::Signal)},
                                   {CopperRole::Plane, CopperRoleWord(CopperRole::Plane)},
                                   {CopperRole::Mixed, CopperRoleWord(CopperRole::Mixed)}};
const Name<RuleKind> kKinds[] = {{RuleKind::SingleEnded, RuleKindWord(RuleKind::SingleEnded)},
                                 {RuleKind::Differential, RuleKindWord(RuleKind::Differential)},
                                 {RuleKind::CoplanarSingle, RuleKindWord(RuleKind::CoplanarSingle)},
                                 {RuleKind::CoplanarDifferential, RuleKindWord(RuleKind::CoplanarDifferential)}};

template <typename Enum, std::size_t N>
Enum ValueOf(const Name<Enum> (&names)[N], const Object& object, const char* key) {
    const std::string text = object.text(key);
    std::string list;
    for (const auto& n : names) {
        if (n.name == text) return n.value;
        list += (list.empty() ? "\"" : ", \"") + std::string(n.name) + "\"";
    }
    object.Fail("\"" + std::string(key) + "\" must be one of " + list + ", not \"" + text + "\"");
}

// The deepest nesting of arrays and objects, read without parsing (a parser's recursion or a
// deep tree's destruction must never meet an unbounded depth).
int Nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

Layer ReadLayer(const Json& json, std::size_t index, double metres) {
    const std::string place = "layer " + std::to_string(index + 1);
    if (!json.is_object()) throw Bad{place + ": must be an object"};
    const Object kindOnly(json, place,
                          {"kind", "name", "material", "thickness", "weight_oz", "role", "roughness_rq", "er",
                           "loss_tangent", "frequency"});
    const std::string kind = kindOnly.text("kind");
    Layer layer;
    if (kind == "copper") {
        const Object o(json, place, {"kind", "name", "thickness", "weight_oz", "role", "roughness_rq"});
        layer.kind = LayerKind::Copper;
        layer.name = o.text("name");
        if (layer.name.empty()) o.Fail("\"name\" must not be empty");
        if (o.has("thickness") == o.has("weight_oz")) o.Fail("give either \"thickness\" or \"weight_oz\"");
        layer.thickness = o.has("thickness") ? o.positive("thickness", "length") * metres
                                             : CopperThicknessOfWeight(o.positive("weight_oz", "weight in ounces"));
        layer.role = ValueOf(kRoles, o, "role");
        if (o.has("roughness_rq")) {
            layer.roughness = o.number("roughness_rq") * metres;
            if (layer.roughness < 0) o.Fail("\"roughness_rq\" must be 0 (smooth) or a positive length");
        }
        return layer;
    }
    if (kind != "mask" && kind != "core" && kind != "prepreg")
        kindOnly.Fail("\"kind\" must be one of \"mask\", \"copper\", \"core\", \"prepreg\", not \"" + kind + "\"");
    const Object o(json, place, {"kind", "material", "thickness", "er", "loss_tangent", "frequency"});
    layer.kind = kind == "mask" ? LayerKind::Mask : LayerKind::Dielectric;
    layer.dielectric = kind == "prepreg" ? DielectricKind::Prepreg : DielectricKind::Core;
    layer.material = o.optionalText("material");
    layer.thickness = o.positive("thickness", "length") * metres;
    layer.er = o.number("er");
    if (layer.er < 1) o.Fail("\"er\" must be at least 1");
    layer.lossTangent = o.number("loss_tangent");
    if (layer.lossTangent < 0 || layer.lossTangent >= 1) o.Fail("\"loss_tangent\" must be from 0 to below 1");
    layer.frequency = o.positive("frequency", "number of hertz");
    return layer;
}

int CopperIndex(const Object& o, const Json& name, const std::map<std::string, int>& copper, const std::string& what) {
    if (!name.is_string()) o.Fail(what + " must name a copper layer");
    const auto found = copper.find(name.get<std::string>());
    if (found == copper.end()) o.Fail(what + " names no copper layer: \"" + name.get<std::string>() + "\"");
    return found->second;
}

RuleLayer ReadRuleLayer(const Json& json, const std::string& place, const Rule& rule, double metres,
                        const std::map<std::string, int>& copper) {
    const Object o(json, place, {"layer", "width", "spacing", "pour_gap", "references"});
    RuleLayer entry;
    entry.layer = CopperIndex(o, o.at("layer"), copper, "\"layer\"");
    entry.width = o.positive("width", "length") * metres;
    if (IsDifferential(rule.kind)) entry.spacing = o.positive("spacing", "length") * metres;
    else if (o.has("spacing")) o.Fail("a single-ended rule has no \"spacing\"");
    if (IsCoplanar(rule.kind)) entry.pourGap = o.positive("pour_gap", "length") * metres;
    else if (o.has("pour_gap")) o.Fail("only a coplanar rule has a \"pour_gap\"");
    if (o.has("references")) {
        const Object refs(o.at("references"), place + " references", {"above", "below"});
        References r;
        if (refs.has("above")) r.above = CopperIndex(refs, refs.at("above"), copper, "\"above\"");
        if (refs.has("below")) r.below = CopperIndex(refs, refs.at("below"), copper, "\"below\"");
        entry.references = r;
    }
    return entry;
}

Rule ReadRule(const Json& json, std::size_t index, double metres, const std::map<std::string, int>& copper) {
    const std::string place = "rule " + std::to_string(index + 1);
    const Object o(json, place, {"name", "kind", "target", "tolerance", "layers"});
    Rule rule;
    rule.name = o.text("name");
    rule.kind = ValueOf(kKinds, o, "kind");
    rule.target = o.positive("target", "number of ohms");
    const Object tolerance(o.at("tolerance"), place + " tolerance", {"value", "unit"});
    rule.tolerance.value = tolerance.number("value");
    const std::string unit = tolerance.text("unit");
    if (unit != "%" && unit != "ohms") tolerance.Fail("\"unit\" must be \"%\" or \"ohms\"");
    rule.tolerance.percent = unit == "%";
    const Json& layers = o.at("layers");
    if (!layers.is_array()) o.Fail("\"layers\" must be a list");
    if (layers.size() > kMaxLayers) o.Fail("too many layers");
    for (std::size_t e = 0; e < layers.size(); ++e)
        rule.layers.push_back(
            ReadRuleLayer(layers[e], place + " layer entry " + std::to_string(e + 1), rule, metres, copper));
    return rule;
}

Stackup ReadDocument(const Json& json) {
    if (!json.is_object()) throw Bad{"the file is not a stackup (its top is not a JSON object)"};
    if (!json.contains("format") || json["format"] != kFormat)
        throw Bad{"the file is not a Kalvex stackup (no \"format\": \"kalvex-stackup\")"};
    if (!json.contains("version") || !json["version"].is_number_integer())
        throw Bad{"\"version\" is missing or not a whole number"};
    const long long version = json["version"].get<long long>();
    if (version > kFileVersion)
        throw Bad{"the file is of version " + std::to_string(version) + ", newer than this program reads (version " +
                  std::to_string(kFileVersion) + "); open it with a newer Kalvex"};
    if (version < 1) throw Bad{"\"version\" must be 1 or more"};
    const Object o(json, "",
                   {"format", "version", "units", "name", "typical", "etch_factor", "loss_frequency", "roughness_model",
                    "layers", "rules"});
    const std::string unit = o.text("units");
    const std::optional<double> metres = MetresPerUnit(unit);
    if (!metres) o.Fail("\"units\" must be one of \"mm\", \"mils\", \"um\", \"in\", \"m\", not \"" + unit + "\"");
    Stackup stackup;
    stackup.name = o.optionalText("name");
    stackup.typical = o.has("typical") && o.boolean("typical");
    stackup.etchFactor = o.has("etch_factor") ? o.number("etch_factor") : 0;
    if (stackup.etchFactor < 0) o.Fail("\"etch_factor\" must be 0 (no etch) or positive");
    stackup.lossFrequency = o.has("loss_frequency") ? o.number("loss_frequency") : 0;
    if (stackup.lossFrequency < 0)
        o.Fail("\"loss_frequency\" must be 0 (no loss column) or a positive number of hertz");
    if (o.has("roughness_model") && !loss::ParseRoughnessModel(o.text("roughness_model"), &stackup.roughnessModel))
        o.Fail("\"roughness_model\" must be one of \"none\", \"hammerstad-jensen\", \"huray\", \"groisse\"");
    const Json& layers = o.at("layers");
    if (!layers.is_array()) o.Fail("\"layers\" must be a list");
    if (layers.size() > kMaxLayers) o.Fail("too many layers (" + std::to_string(layers.size()) + ")");
    std::map<std::string, int> copper;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        stackup.layers.push_back(ReadLayer(layers[i], i, *metres));
        const Layer& layer = stackup.layers.back();
        if (layer.kind == LayerKind::Copper && !copper.emplace(layer.name, static_cast<int>(i)).second)
            throw Bad{"layer " + std::to_string(i + 1) + ": another copper layer is already named \"" + layer.name +
                      "\""};
    }
    if (o.has("rules")) {
        const Json& rules = o.at("rules");
        if (!rules.is_array()) o.Fail("\"rules\" must be a list");
        if (rules.size() > kMaxRules) o.Fail("too many rules (" + std::to_string(rules.size()) + ")");
        for (std::size_t r = 0; r < rules.size(); ++r) stackup.rules.push_back(ReadRule(rules[r], r, *metres, copper));
    }
    if (std::string problem = CheckStackup(stackup); !problem.empty()) throw Bad{problem};
    return stackup;
}

// A length in the document's unit: 12 significant digits when they read back as the same length
// in metres, to a few units in the last place (0.035, not 0.034999999999999996), else every digit.
double InUnit(double metres, double perUnit) {
    const double value = metres / perUnit;
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    const double tidy = std::strtod(text, nullptr);
    return std::abs(tidy * perUnit - metres) <= 1e-15 * std::abs(metres) ? tidy : value;
}

}  // namespace

std::optional<double> MetresPerUnit(std::string_view unit) { return fieldsolver::MetresPerUnit(unit); }

FileReading ReadStackupText(std::string_view text) {
    if (text.size() > kMaxFileBytes)
        return {{}, "the file is too large for a stackup (" + std::to_string(text.size()) + " bytes)"};
    if (Nesting(text) > kMaxNesting) return {{}, "the file nests lists and objects far deeper than a stackup does"};
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        return {{}, "the file is not valid JSON (byte " + std::to_string(error.byte) + ")"};
    }
    try {
        return {ReadDocument(json), {}};
    } catch (const Bad& bad) {
        return {{}, bad.message};
    } catch (const Json::exception& error) {
        return {{}, std::string("the file cannot be read: ") + error.what()};
    }
}

FileReading ReadStackupFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {{}, "cannot read \"" + path + "\": " + error.message()};
    if (size > kMaxFileBytes) return {{}, "the file is too large for a stackup (" + std::to_string(size) + " bytes)"};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file && !file.eof()) return {{}, "cannot read \"" + path + "\""};
    return ReadStackupText(text.str());
}

std::string StackupText(const Stackup& stackup, std::string_view unit) {
    const double perUnit = MetresPerUnit(unit).value_or(1e-3);
    const std::string unitName = MetresPerUnit(unit) ? std::string(unit) : "mm";
    const auto length = [&](double metres) { return InUnit(metres, perUnit); };
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    for (const Layer& layer : stackup.layers) {
        nlohmann::ordered_json l = nlohmann::ordered_json::object();
        if (layer.kind == LayerKind::Copper) {
            l = {{"kind", "copper"},
                 {"name", layer.name},
                 {"thickness", length(layer.thickness)},
                 {"role", CopperRoleWord(layer.role)},
                 {"roughness_rq", length(layer.roughness)}};
        } else {
            l["kind"] = LayerKindWord(layer);
            l["material"] = layer.material;
            l["thickness"] = length(layer.thickness);
            l["er"] = layer.er;
            l["loss_tangent"] = layer.lossTangent;
            l["frequency"] = layer.frequency;
        }
        layers.push_back(std::move(l));
    }
    const auto copperName = [&](int index) -> nlohmann::ordered_json {
        if (index < 0 || index >= static_cast<int>(stackup.layers.size())) return nullptr;
        return stackup.layers[static_cast<std::size_t>(index)].name;
    };
    nlohmann::ordered_json rules = nlohmann::ordered_json::array();
    for (const Rule& rule : stackup.rules) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const RuleLayer& e : rule.layers) {
            nlohmann::ordered_json entry = {{"layer", copperName(e.layer)}, {"width", length(e.width)}};
            if (IsDifferential(rule.kind)) entry["spacing"] = length(e.spacing);
            if (IsCoplanar(rule.kind)) entry["pour_gap"] = length(e.pourGap);
            if (e.references)
                entry["references"] = {
                    {"above", e.references->above ? copperName(*e.references->above) : nlohmann::ordered_json(nullptr)},
                    {"below",
                     e.references->below ? copperName(*e.references->below) : nlohmann::ordered_json(nullptr)}};
            entries.push_back(std::move(entry));
        }
        rules.push_back(
            {{"name", rule.name},
             {"kind", RuleKindWord(rule.kind)},
             {"target", rule.target},
             {"tolerance", {{"value", rule.tolerance.value}, {"unit", rule.tolerance.percent ? "%" : "ohms"}}},
             {"layers", std::move(entries)}});
    }
    nlohmann::ordered_json document = {{"format", kFormat},
                                       {"version", kFileVersion},
                                       {"units", unitName},
                                       {"name", stackup.name},
                                       {"typical", stackup.typical},
                                       {"etch_factor", stackup.etchFactor},
                                       {"loss_frequency", stackup.lossFrequency},
                                       {"roughness_model", loss::RoughnessModelName(stackup.roughnessModel)},
                                       {"layers", std::move(layers)},
                                       {"rules", std::move(rules)}};
    return document.dump(2) + "\n";
}

std::string SaveStackupFile(const std::string& path, const Stackup& stackup, std::string_view unit) {
    if (!MetresPerUnit(unit)) return "unknown length unit \"" + std::string(unit) + "\"";
    const std::string text = StackupText(stackup, unit);
    std::random_device random;
    const std::string temporary = path + ".saving-" + std::to_string(random());
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (!file) return "cannot save \"" + path + "\": " + std::strerror(errno);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
    written = ::fsync(::fileno(file)) == 0 && written;
    const int savedErrno = errno;
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        const std::string reason = written ? error.message() : std::strerror(savedErrno ? savedErrno : errno);
        std::filesystem::remove(temporary, error);
        return "cannot save \"" + path + "\": " + reason + " (the old file is kept)";
    }
    return {};
}

}  // namespace stackup
