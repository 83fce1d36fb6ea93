#include "design/sweep_csv.hpp"

#include <cmath>

namespace design {

namespace {

std::string ColumnName(std::string_view id, Quantity quantity, calc::UnitSystem units) {
    const std::string_view unit = UnitText(quantity, units);
    return unit.empty() ? std::string(id) : std::string(id) + " (" + std::string(unit) + ")";
}

std::string RestrictionIds(const StructureInfo& structure, RestrictionMask mask) {
    std::string ids;
    for (std::size_t i = 0; i < structure.restrictions.size(); ++i)
        if ((mask >> i) & 1U) ids += (ids.empty() ? "" : ";") + std::string(structure.restrictions[i].id);
    return ids;
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string SweepCsv(const Inputs& inputs, const Sweep& sweep, std::string (*number)(double)) {
    const StructureInfo& structure = inputs.structure();
    const calc::UnitSystem units = inputs.units();
    const auto numberText = [number](double value) { return std::isfinite(value) ? number(value) : std::string(); };
    const InputInfo& input = structure.inputs[sweep.input];
    std::string csv = CsvField(ColumnName(input.id, input.quantity, units));
    for (std::size_t column : sweep.results) {
        const ResultInfo& result = structure.results[column];
        csv += "," + CsvField(ColumnName(result.id, result.quantity, units));
    }
    csv += ",restrictions,invalid\n";
    for (std::size_t point = 0; point < sweep.x.size(); ++point) {
        csv += numberText(sweep.x[point]);
        for (std::size_t column = 0; column < sweep.results.size(); ++column)
            csv += "," + numberText(sweep.value(point, column));
        csv += "," + CsvField(RestrictionIds(structure, sweep.restrictions[point])) + "," +
               CsvField(sweep.invalid[point]) + "\n";
    }
    return csv;
}

}  // namespace design
