#include "stackup/kicad_import.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "stackup/sexpr.hpp"

namespace stackup {

namespace {

using sexpr::Node;

constexpr std::uintmax_t kMaxBoardBytes = 256u << 20;
constexpr std::uintmax_t kMaxProjectBytes = 16u << 20;
constexpr double kMetresPerMm = 1e-3;
// What a rule aims at when the board says nothing of impedance: the usual targets.
constexpr double kSingleEndedTarget = 50, kDifferentialTarget = 100;

struct Refused {
    std::string message;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The number of (keyword N) in `list`, if it has one.
std::optional<double> NumberIn(const Node& list, std::string_view keyword, const std::string& place) {
    const Node* item = list.find(keyword);
    if (!item) return std::nullopt;
    if (item->items.size() != 2 || item->items[1].list)
        throw Refused{place + ": (" + std::string(keyword) + " ...) must hold one number"};
    const std::string& text = item->items[1].atom;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw Refused{place + ": " + std::string(keyword) + " " + Quoted(text) + " is not a number"};
    return value;
}

std::string TextIn(const Node& list, std::string_view keyword) {
    const Node* item = list.find(keyword);
    if (!item || item->items.size() < 2 || item->items[1].list) return {};
    return item->items[1].atom;
}

// The properties of one dielectric sub-layer: the items of a stackup layer from `begin` up to
// the next bare `addsublayer` atom, gathered as a list of their own.
Node SubLayer(const Node& layer, std::size_t& at) {
    Node sub;
    sub.list = true;
    sub.items.push_back(Node{"sublayer", false, false, {}, layer.line});
    for (; at < layer.items.size(); ++at) {
        const Node& item = layer.items[at];
        if (!item.list && item.atom == "addsublayer") {
            ++at;
            break;
        }
        if (item.list) sub.items.push_back(item);
    }
    return sub;
}

// Copper roles from the board's (layers ...) list: (0 "F.Cu" signal "name").
std::map<std::string, CopperRole> CopperRoles(const Node& board) {
    std::map<std::string, CopperRole> roles;
    const Node* layers = board.find("layers");
    if (!layers) return roles;
    for (const Node& entry : layers->items) {
        if (!entry.list || entry.items.size() < 3 || entry.items[1].list || entry.items[2].list) continue;
        const std::string& type = entry.items[2].atom;
        roles[entry.items[1].atom] = type == "power"   ? CopperRole::Plane
                                     : type == "mixed" ? CopperRole::Mixed
                                                       : CopperRole::Signal;
    }
    return roles;
}

void AddDielectric(Stackup& stackup, const Node& properties, DielectricKind kind, const std::string& place,
                   const Layer* previous, KicadImport& import) {
    Layer layer;
    layer.kind = LayerKind::Dielectric;
    layer.dielectric = kind;
    const std::optional<double> thickness = NumberIn(properties, "thickness", place);
    if (!thickness) throw Refused{place + ": the dielectric has no thickness"};
    if (*thickness == 0 && previous) {
        import.notes.push_back(place + " has no thickness and is left out");
        return;
    }
    if (!(*thickness > 0)) throw Refused{place + ": the thickness must be a positive length"};
    layer.thickness = *thickness * kMetresPerMm;
    layer.material = TextIn(properties, "material");
    const std::optional<double> er = NumberIn(properties, "epsilon_r", place);
    const std::optional<double> tangent = NumberIn(properties, "loss_tangent", place);
    if (previous) {
        if (layer.material.empty()) layer.material = previous->material;
        layer.er = er.value_or(previous->er);
        layer.lossTangent = tangent.value_or(previous->lossTangent);
    } else {
        if (!er) import.notes.push_back(place + " gives no epsilon_r: 4.5 (FR-4) assumed");
        layer.er = er.value_or(4.5);
        layer.lossTangent = tangent.value_or(0.02);
    }
    if (!(layer.er >= 1)) throw Refused{place + ": epsilon_r must be at least 1"};
    if (!(layer.lossTangent >= 0 && layer.lossTangent < 1))
        throw Refused{place + ": loss_tangent must be from 0 to below 1"};
    stackup.layers.push_back(layer);
}

void ReadStackupLayer(Stackup& stackup, const Node& entry, const std::map<std::string, CopperRole>& roles,
                      KicadImport& import) {
    if (entry.items.size() < 2 || entry.items[1].list)
        throw Refused{"line " + std::to_string(entry.line) + ": a stackup layer without a name"};
    const std::string name = entry.items[1].atom;
    const std::string place = "stackup layer " + Quoted(name);
    const std::string type = TextIn(entry, "type");
    if (type == "copper") {
        Layer copper;
        copper.kind = LayerKind::Copper;
        copper.name = name;
        const std::optional<double> thickness = NumberIn(entry, "thickness", place);
        if (!thickness || !(*thickness > 0)) throw Refused{place + ": the copper needs a positive thickness"};
        copper.thickness = *thickness * kMetresPerMm;
        const auto role = roles.find(name);
        copper.role = role == roles.end() ? CopperRole::Signal : role->second;
        stackup.layers.push_back(copper);
    } else if (type == "core" || type == "prepreg") {
        const DielectricKind kind = type == "core" ? DielectricKind::Core : DielectricKind::Prepreg;
        std::size_t at = 2;
        for (int sub = 1; at < entry.items.size() || sub == 1; ++sub) {
            const Node properties = SubLayer(entry, at);
            const Layer* previous = sub > 1 ? &stackup.layers.back() : nullptr;
            const Layer copy = previous ? *previous : Layer{};
            AddDielectric(stackup, properties, kind, sub == 1 ? place : place + " sub-layer " + std::to_string(sub),
                          previous ? &copy : nullptr, import);
        }
    } else if (type == "Top Solder Mask" || type == "Bottom Solder Mask") {
        const std::optional<double> thickness = NumberIn(entry, "thickness", place);
        if (!thickness || *thickness == 0) {
            import.notes.push_back(place + " has no thickness: no mask on that side");
            return;
        }
        if (!(*thickness > 0)) throw Refused{place + ": the thickness must be a positive length"};
        Layer mask;
        mask.kind = LayerKind::Mask;
        mask.thickness = *thickness * kMetresPerMm;
        mask.material = TextIn(entry, "material");
        const std::optional<double> er = NumberIn(entry, "epsilon_r", place);
        if (!er) import.notes.push_back(place + " gives no epsilon_r: 3.3 assumed");
        mask.er = er.value_or(3.3);
        mask.lossTangent = NumberIn(entry, "loss_tangent", place).value_or(0);
        if (!(mask.er >= 1)) throw Refused{place + ": epsilon_r must be at least 1"};
        if (!(mask.lossTangent >= 0 && mask.lossTangent < 1))
            throw Refused{place + ": loss_tangent must be from 0 to below 1"};
        stackup.layers.push_back(mask);
    } else if (type == "Top Silk Screen" || type == "Bottom Silk Screen" || type == "Top Solder Paste" ||
               type == "Bottom Solder Paste") {
        return;  // no part of the electrical stack
    } else {
        throw Refused{place + ": unknown layer type " + Quoted(type)};
    }
}

Stackup ReadBoard(std::string_view text, KicadImport& import) {
    const sexpr::Document document = sexpr::Parse(text, {"layers", "setup"});
    if (!document.root) throw Refused{"the board cannot be read: " + document.error};
    const Node& board = *document.root;
    if (board.head() != "kicad_pcb") throw Refused{"not a KiCad board: the file does not begin with (kicad_pcb"};
    const Node* setup = board.find("setup");
    const Node* stack = setup ? setup->find("stackup") : nullptr;
    if (!stack) throw Refused{"the board has no stackup (its setup holds no (stackup ...) section)"};
    const std::map<std::string, CopperRole> roles = CopperRoles(board);
    Stackup stackup;
    for (const Node& entry : stack->items)
        if (entry.list && entry.head() == "layer") ReadStackupLayer(stackup, entry, roles, import);
    if (CopperLayers(stackup).empty()) throw Refused{"the board's stackup has no copper layer"};
    if (std::none_of(stackup.layers.begin(), stackup.layers.end(),
                     [](const Layer& l) { return l.kind == LayerKind::Copper && l.role == CopperRole::Plane; }))
        import.notes.push_back("no copper layer of the board is a power plane: set the reference planes' role");
    return stackup;
}

double MillimetresIn(const nlohmann::json& netClass, const char* key, const std::string& place) {
    const auto& value = netClass.at(key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || !(value.get<double>() > 0))
        throw Refused{place + ": " + Quoted(key) + " must be a positive number of millimetres"};
    return value.get<double>() * kMetresPerMm;
}

void ReadProject(std::string_view text, Stackup& stackup, KicadImport& import) {
    nlohmann::json project;
    try {
        project = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw Refused{"the project file is not valid JSON (byte " + std::to_string(error.byte) + ")"};
    }
    const auto settings = project.is_object() ? project.find("net_settings") : project.end();
    if (!project.is_object() || settings == project.end() || !settings->is_object() || !settings->contains("classes")) {
        import.notes.push_back("the project has no net classes: no rules");
        return;
    }
    const auto& classes = settings->at("classes");
    if (!classes.is_array()) throw Refused{"project: \"classes\" must be a list"};
    std::vector<int> routing;
    for (int index : CopperLayers(stackup))
        if (stackup.layers[static_cast<std::size_t>(index)].role != CopperRole::Plane) routing.push_back(index);
    for (std::size_t c = 0; c < classes.size(); ++c) {
        const auto& netClass = classes[c];
        std::string place = "project: net class " + std::to_string(c + 1);
        if (!netClass.is_object() || !netClass.contains("name") || !netClass["name"].is_string())
            throw Refused{place + ": a net class needs a name"};
        const std::string name = netClass["name"].get<std::string>();
        place += " (" + Quoted(name) + ")";
        if (netClass.contains("track_width")) {
            Rule rule{name, RuleKind::SingleEnded, kSingleEndedTarget, {10, true}, {}};
            const double width = MillimetresIn(netClass, "track_width", place);
            for (int layer : routing) rule.layers.push_back({layer, width, 0, 0, std::nullopt});
            stackup.rules.push_back(std::move(rule));
        }
        if (netClass.contains("diff_pair_width") && netClass.contains("diff_pair_gap")) {
            Rule rule{name + " pair", RuleKind::Differential, kDifferentialTarget, {10, true}, {}};
            const double width = MillimetresIn(netClass, "diff_pair_width", place);
            const double gap = MillimetresIn(netClass, "diff_pair_gap", place);
            for (int layer : routing) rule.layers.push_back({layer, width, gap, 0, std::nullopt});
            stackup.rules.push_back(std::move(rule));
        }
    }
    if (!stackup.rules.empty())
        import.notes.push_back(
            "targets are not kept in the project: 50 ohms single-ended and 100 ohms differential, "
            "10 % tolerance, assumed");
}

std::optional<std::string> ReadWhole(const std::string& path, std::uintmax_t limit, std::string& error) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read " + Quoted(path) + ": " + code.message();
        return std::nullopt;
    }
    if (size > limit) {
        error = Quoted(path) + " is too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file && !file.eof()) {
        error = "cannot read " + Quoted(path);
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

KicadImport ImportKicadText(std::string_view board, std::optional<std::string_view> project) {
    KicadImport import;
    try {
        Stackup stackup = ReadBoard(board, import);
        if (project) ReadProject(*project, stackup, import);
        if (std::string problem = CheckStackup(stackup); !problem.empty())
            throw Refused{"the board's stackup cannot be used: " + problem};
        import.stackup = std::move(stackup);
    } catch (const Refused& refused) {
        import.error = refused.message;
        import.notes.clear();
    } catch (const nlohmann::json::exception& error) {
        import.error = std::string("the project file cannot be read: ") + error.what();
        import.notes.clear();
    }
    return import;
}

KicadImport ImportKicadFiles(const std::string& boardPath, const std::string& projectPath) {
    KicadImport import;
    const std::optional<std::string> board = ReadWhole(boardPath, kMaxBoardBytes, import.error);
    if (!board) return import;
    std::optional<std::string> project;
    if (!projectPath.empty()) {
        project = ReadWhole(projectPath, kMaxProjectBytes, import.error);
        if (!project) return import;
    }
    import = ImportKicadText(*board, project ? std::optional<std::string_view>(*project) : std::nullopt);
    if (import.stackup) {
        import.stackup->name = std::filesystem::path(boardPath).stem().string();
    }
    return import;
}

}  // namespace stackup
