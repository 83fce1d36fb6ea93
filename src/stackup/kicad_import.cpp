#include "stackup/kicad_import.hpp"

namespace stackup {

KicadImport ImportKicadText(std::string_view, std::optional<std::string_view>) { return {{}, "not yet", {}}; }
KicadImport ImportKicadFiles(const std::string&, const std::string&) { return {{}, "not yet", {}}; }

}  // namespace stackup
