#include "stackup/rules_csv.hpp"

#include <cstdio>

#include "stackup/stackup_file.hpp"

namespace stackup {

namespace {

std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Number(double value, const char* format = "%.6g") {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string LayerName(const Stackup& stackup, std::optional<int> index) {
    if (!index || *index < 0 || *index >= static_cast<int>(stackup.layers.size())) return "none";
    return stackup.layers[static_cast<std::size_t>(*index)].name;
}

}  // namespace

std::string RulesCsv(const Stackup& stackup, const std::vector<std::vector<LayerResult>>& results,
                     std::string_view unit) {
    const std::optional<double> known = MetresPerUnit(unit);
    const double perUnit = known.value_or(1e-3);
    const std::string u = known ? std::string(unit) : "mm";
    std::string csv = "rule,kind,layer,width (" + u + "),spacing (" + u + "),pour gap (" + u +
                      "),plane above,plane below,target (ohms),tolerance,result,value (ohms),Zcommon (ohms),"
                      "Er effective,delay (ps/in),loss (dB/in),within tolerance,problem\n";
    for (std::size_t r = 0; r < stackup.rules.size(); ++r) {
        const Rule& rule = stackup.rules[r];
        const bool pair = IsDifferential(rule.kind);
        for (std::size_t e = 0; e < rule.layers.size(); ++e) {
            const RuleLayer& entry = rule.layers[e];
            const References refs = ReferencesOf(stackup, entry);
            const LayerResult* result = r < results.size() && e < results[r].size() ? &results[r][e] : nullptr;
            std::vector<std::string> row = {
                rule.name,
                std::string(RuleKindWord(rule.kind)),
                LayerName(stackup, entry.layer),
                Number(entry.width / perUnit),
                pair ? Number(entry.spacing / perUnit) : "",
                IsCoplanar(rule.kind) ? Number(entry.pourGap / perUnit) : "",
                LayerName(stackup, refs.above),
                LayerName(stackup, refs.below),
                Number(rule.target),
                Number(rule.tolerance.value) + (rule.tolerance.percent ? " %" : " ohms"),
                pair ? "Zdiff" : "Zo",
            };
            if (result && result->solved) {
                row.push_back(Number(result->value, "%.2f"));
                row.push_back(pair ? Number(result->zcommon, "%.2f") : "");
                row.push_back(Number(result->erEffective, "%.3f"));
                row.push_back(Number(result->delayPerInch * 1e12, "%.1f"));
                row.push_back(result->lossDbPerInch ? Number(*result->lossDbPerInch, "%.4f") : "");
                row.push_back(result->withinTolerance ? "yes" : "no");
                row.push_back(result->lossError);
            } else {
                row.insert(row.end(), {"", "", "", "", "", "", result ? result->error : "not computed"});
            }
            for (std::size_t i = 0; i < row.size(); ++i) csv += (i ? "," : "") + Field(row[i]);
            csv += "\n";
        }
    }
    return csv;
}

}  // namespace stackup
