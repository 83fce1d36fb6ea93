#include "cli/section_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "fieldsolver/length_units.hpp"
#include "fieldsolver/section_check.hpp"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// Caps that keep a hostile file from costing more than a real board section ever needs.
constexpr std::size_t kMaxDocumentBytes = 1 << 20;
constexpr int kMaxNesting = 16;
constexpr std::size_t kMaxLayers = 64;
constexpr std::size_t kMaxConductors = 64;

std::string UnitList() {
    std::string list;
    for (const fieldsolver::LengthUnit& unit : fieldsolver::kLengthUnits)
        list += (list.empty() ? "" : ", ") + std::string(unit.name);
    return list;
}

// The document cannot be read as a section: exit status 2.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// It can, but describes a section the solver cannot take: exit status 1.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How deep the document's arrays and objects nest, strings skipped; past the cap a parser and
// the document's destruction would recurse for nothing.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Reads the keys of one element, naming it in every complaint, and refuses keys it does not know.
class Element {
public:
    Element(const Json& json, std::string name) : json_(json), name_(std::move(name)) {
        if (!json_.is_object()) throw Malformed(name_ + " must be a JSON object");
    }

    const std::string& name() const { return name_; }

    bool has(const char* key) {
        known_.insert(key);
        return json_.contains(key);
    }

    double number(const char* key) {
        if (!has(key)) throw Malformed(name_ + " has no \"" + key + "\"");
        return NumberAt(key);
    }
    std::optional<double> optionalNumber(const char* key) {
        if (!has(key)) return std::nullopt;
        return NumberAt(key);
    }
    bool flag(const char* key) {
        if (!has(key)) return false;
        const Json& value = json_.at(key);
        if (!value.is_boolean()) throw Malformed(name_ + ": \"" + key + "\" must be true or false");
        return value.get<bool>();
    }
    std::optional<std::string> text(const char* key) {
        if (!has(key)) return std::nullopt;
        const Json& value = json_.at(key);
        if (!value.is_string()) throw Malformed(name_ + ": \"" + key + "\" must be a string");
        return value.get<std::string>();
    }
    const Json* array(const char* key) {
        if (!has(key)) return nullptr;
        const Json& value = json_.at(key);
        if (!value.is_array()) throw Malformed(name_ + ": \"" + key + "\" must be an array");
        return &value;
    }
    const Json* object(const char* key) {
        if (!has(key)) return nullptr;
        return &json_.at(key);
    }

    // After every key was read: any other is a mistake (a misspelt key would be ignored).
    void noOtherKeys() const {
        for (const auto& [key, value] : json_.items())
            if (!known_.count(key)) throw Malformed(name_ + " has an unknown key \"" + key + "\"");
    }

private:
    double NumberAt(const char* key) const {
        const Json& value = json_.at(key);
        if (!value.is_number()) throw Malformed(name_ + ": \"" + key + "\" must be a number");
        const double number = value.get<double>();
        if (!std::isfinite(number)) throw Malformed(name_ + ": \"" + key + "\" is not a finite number");
        return number;
    }

    const Json& json_;
    std::string name_;
    std::set<std::string, std::less<>> known_;
};

std::string Named(const char* kind, std::size_t index, const Json& json) {
    std::string name = std::string(kind) + " " + std::to_string(index + 1);
    if (json.is_object() && json.contains("name") && json["name"].is_string())
        name += " (\"" + json["name"].get<std::string>() + "\")";
    return name;
}

fieldsolver::Layer ReadLayer(Element& e, double metres) {
    e.text("name");
    fieldsolver::Layer layer{e.number("bottom") * metres, e.number("top") * metres, e.number("er")};
    layer.lossTangent = e.optionalNumber("loss_tangent").value_or(0);
    e.noOtherKeys();
    if (!(layer.lossTangent >= 0)) throw Refused(e.name() + ": the loss tangent must not be negative");
    return layer;
}

fieldsolver::Conductor ReadConductor(Element& e, double metres, int& lines) {
    e.text("name");
    fieldsolver::Conductor c{};
    const bool line = e.has("line");
    const bool ground = e.flag("ground");
    if (line == ground) throw Malformed(e.name() + " must be either a driven line (\"line\": N) or \"ground\": true");
    if (line) {
        const Json& index = *e.object("line");
        if (!index.is_number_integer() || index.get<long long>() < 0)
            throw Malformed(e.name() + ": \"line\" must be a whole number from 0");
        if (index.get<long long>() >= 1000)
            throw Refused(e.name() + ": line " + index.dump() + " is far past the lines a section may have");
        c.signal = static_cast<int>(index.get<long long>());
        lines = std::max(lines, c.signal + 1);
    }
    c.box = {e.number("left") * metres, e.number("bottom") * metres, e.number("right") * metres,
             e.number("top") * metres};
    const std::optional<double> topLeft = e.optionalNumber("top_left"), topRight = e.optionalNumber("top_right");
    if (topLeft.has_value() != topRight.has_value())
        throw Malformed(e.name() + " needs both \"top_left\" and \"top_right\", or neither");
    if (topLeft) c.topFace = fieldsolver::TopFace{*topLeft * metres, *topRight * metres};
    c.reachesLeft = e.flag("reaches_left");
    c.reachesRight = e.flag("reaches_right");
    e.noOtherKeys();
    if ((c.reachesLeft || c.reachesRight) && !ground)
        throw Refused(e.name() + ": only a ground may reach out to the side of the section");
    return c;
}

// The solver names conductors by their place ("conductor 3"); the document may name them too.
std::string WithNames(const std::string& message, const Json& conductors) {
    static const std::regex place("conductor ([0-9]+)");
    std::string out;
    auto from = message.cbegin();
    for (std::sregex_iterator match(message.begin(), message.end(), place), end; match != end; ++match) {
        out.append(from, (*match)[0].first);
        const std::string digits = (*match)[1].str();
        std::size_t number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        out += number >= 1 && number <= conductors.size() ? Named("conductor", number - 1, conductors[number - 1])
                                                          : (*match)[0].str();
        from = (*match)[0].second;
    }
    return out.append(from, message.cend());
}

fieldsolver::CrossSection Read(std::string_view text) {
    if (text.size() > kMaxDocumentBytes)
        throw Malformed("the document is larger than " + std::to_string(kMaxDocumentBytes >> 10) + " KiB");
    if (NestsTooDeep(text)) throw Malformed("the document nests deeper than a section ever does");
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        std::string what = error.what();
        if (const std::size_t close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        // A syntax error, or a number beyond a double ("number overflow parsing '1e999'").
        throw Malformed(dynamic_cast<const Json::parse_error*>(&error) ? "not a JSON document: " + what : what);
    }
    Element document(json, "the section");
    document.text("description");
    const std::optional<std::string> unitName = document.text("units");
    if (!unitName) throw Malformed("the section has no \"units\" (one of " + UnitList() + ")");
    const std::optional<double> metres = MetresPerUnit(*unitName);
    if (!metres) throw Malformed("the section's units \"" + *unitName + "\" are none of " + UnitList());

    fieldsolver::CrossSection section;
    if (const Json* layers = document.array("layers")) {
        if (layers->size() > kMaxLayers)
            throw Refused("the section has " + std::to_string(layers->size()) + " layers, more than " +
                          std::to_string(kMaxLayers));
        for (std::size_t k = 0; k < layers->size(); ++k) {
            Element layer((*layers)[k], Named("layer", k, (*layers)[k]));
            section.layers.push_back(ReadLayer(layer, *metres));
        }
    }
    const Json* conductors = document.array("conductors");
    if (!conductors) throw Malformed("the section has no \"conductors\"");
    if (conductors->size() > kMaxConductors)
        throw Refused("the section has " + std::to_string(conductors->size()) + " conductors, more than " +
                      std::to_string(kMaxConductors));
    int lines = 0;
    for (std::size_t k = 0; k < conductors->size(); ++k) {
        Element conductor((*conductors)[k], Named("conductor", k, (*conductors)[k]));
        section.conductors.push_back(ReadConductor(conductor, *metres, lines));
    }
    if (const Json* planesJson = document.object("planes")) {
        Element planes(*planesJson, "planes");
        if (const std::optional<double> below = planes.optionalNumber("below")) section.groundBelow = *below * *metres;
        if (const std::optional<double> above = planes.optionalNumber("above")) section.groundAbove = *above * *metres;
        planes.noOtherKeys();
    }
    if (const Json* maskJson = document.object("mask")) {
        Element mask(*maskJson, "the mask");
        fieldsolver::Coating coating{mask.number("thickness") * *metres, mask.number("er")};
        if (const std::optional<double> onCopper = mask.optionalNumber("on_copper"))
            coating.onCopper = *onCopper * *metres;
        coating.lossTangent = mask.optionalNumber("loss_tangent").value_or(0);
        mask.noOtherKeys();
        if (!(coating.lossTangent >= 0)) throw Refused("the mask: the loss tangent must not be negative");
        section.mask = coating;
    }
    document.noOtherKeys();
    if (std::string error = fieldsolver::CheckSection(section); !error.empty())
        throw Refused(WithNames(error, *conductors));
    return section;
}

// A conductor's name in a printed document.
std::string PrintedName(const fieldsolver::Conductor& c) {
    if (c.signal >= 0) return "line " + std::to_string(c.signal);
    return c.reachesLeft ? "left pour" : c.reachesRight ? "right pour" : "ground";
}

// A length in the document's unit: twelve significant digits, so 10 mils reads 10, not
// 10.000000000000002, and a section printed and read back solves to the same answer.
double InUnit(double metres, double metresPerUnit) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", metres / metresPerUnit);
    return std::strtod(text, nullptr);
}

}  // namespace

std::optional<double> MetresPerUnit(std::string_view unit) { return fieldsolver::MetresPerUnit(unit); }

SectionReading ReadSection(std::string_view text) {
    SectionReading reading;
    try {
        reading.section = Read(text);
    } catch (const Malformed& error) {
        reading.error = error.what();
        reading.malformed = true;
    } catch (const Refused& error) {
        reading.error = error.what();
    }
    return reading;
}

fieldsolver::CrossSection AsPrinted(fieldsolver::CrossSection section, std::string_view unit) {
    const double metres = MetresPerUnit(unit).value_or(1);
    const auto round = [metres](double& value) { value = InUnit(value, metres) * metres; };
    for (fieldsolver::Layer& layer : section.layers) {
        round(layer.bottom);
        round(layer.top);
    }
    if (section.groundBelow) round(*section.groundBelow);
    if (section.groundAbove) round(*section.groundAbove);
    for (fieldsolver::Conductor& c : section.conductors) {
        round(c.box.left);
        round(c.box.right);
        round(c.box.bottom);
        round(c.box.top);
        if (c.topFace) {
            round(c.topFace->left);
            round(c.topFace->right);
        }
    }
    if (section.mask) {
        round(section.mask->thickness);
        if (section.mask->onCopper) round(*section.mask->onCopper);
    }
    return section;
}

std::string SectionProblem(const fieldsolver::CrossSection& section) {
    std::string problem = fieldsolver::CheckSection(section);
    if (problem.empty()) return problem;
    Json conductors = Json::array();
    for (const fieldsolver::Conductor& c : section.conductors) conductors.push_back({{"name", PrintedName(c)}});
    return WithNames(problem, conductors);
}

std::string PrintSection(const fieldsolver::CrossSection& section, std::string_view unit) {
    const double metres = MetresPerUnit(unit).value_or(1);
    const auto length = [metres](double value) { return InUnit(value, metres); };
    Json out;
    out["units"] = unit;
    Json layers = Json::array();
    for (const fieldsolver::Layer& layer : section.layers) {
        Json entry = {{"bottom", length(layer.bottom)}, {"top", length(layer.top)}, {"er", layer.er}};
        if (layer.lossTangent != 0) entry["loss_tangent"] = layer.lossTangent;
        layers.push_back(std::move(entry));
    }
    out["layers"] = std::move(layers);
    Json planes = Json::object();
    if (section.groundBelow) planes["below"] = length(*section.groundBelow);
    if (section.groundAbove) planes["above"] = length(*section.groundAbove);
    if (!planes.empty()) out["planes"] = std::move(planes);
    Json conductors = Json::array();
    for (const fieldsolver::Conductor& c : section.conductors) {
        Json entry;
        entry["name"] = PrintedName(c);
        if (c.signal >= 0) entry["line"] = c.signal;
        else entry["ground"] = true;
        entry["left"] = length(c.box.left);
        entry["right"] = length(c.box.right);
        entry["bottom"] = length(c.box.bottom);
        entry["top"] = length(c.box.top);
        if (c.topFace) {
            entry["top_left"] = length(c.topFace->left);
            entry["top_right"] = length(c.topFace->right);
        }
        if (c.reachesLeft) entry["reaches_left"] = true;
        if (c.reachesRight) entry["reaches_right"] = true;
        conductors.push_back(std::move(entry));
    }
    out["conductors"] = std::move(conductors);
    if (section.mask) {
        Json mask = {{"thickness", length(section.mask->thickness)}};
        if (section.mask->onCopper) mask["on_copper"] = length(*section.mask->onCopper);
        mask["er"] = section.mask->er;
        if (section.mask->lossTangent != 0) mask["loss_tangent"] = section.mask->lossTangent;
        out["mask"] = std::move(mask);
    }
    return out.dump(2) + "\n";
}

}  // namespace cli
