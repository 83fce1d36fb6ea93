#include "stackup/rules_csv.hpp"

namespace stackup {

std::string RulesCsv(const Stackup&, const std::vector<std::vector<LayerResult>>&, std::string_view) { return {}; }

}  // namespace stackup
