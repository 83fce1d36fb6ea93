#include "stackup/stackup_file.hpp"

namespace stackup {

std::optional<double> MetresPerUnit(std::string_view) { return {}; }
FileReading ReadStackupText(std::string_view) { return {{}, "not yet"}; }
FileReading ReadStackupFile(const std::string&) { return {{}, "not yet"}; }
std::string StackupText(const Stackup&, std::string_view) { return {}; }
std::string SaveStackupFile(const std::string&, const Stackup&, std::string_view) { return "not yet"; }

}  // namespace stackup
