# Layer `stackup`: board stackups and their impedance rules, solved by the field solver; the
# stackup file and KiCad import. Pure: the standard library, nlohmann-json and the field solver.
set(KALVEX_STACKUP_SOURCES
  impedance.cpp impedance.hpp
  kicad_import.cpp kicad_import.hpp
  sexpr.cpp sexpr.hpp
  rules_csv.cpp rules_csv.hpp
  stackup.cpp stackup.hpp
  stackup_edit.cpp stackup_edit.hpp
  stackup_file.cpp stackup_file.hpp
  templates.cpp templates.hpp
)
list(TRANSFORM KALVEX_STACKUP_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
