# Layer `design`, an engine beside the formulas: analysis, synthesis and sweeps of the impedance
# and conductor current structures, and their field check. Pure: the standard library, Boost.Math,
# the formula files and the field solver.
set(KALVEX_DESIGN_SOURCES
  analysers.hpp
  conductor_current.cpp
  differential.cpp
  field_check.cpp field_check.hpp
  field_geometry.cpp field_geometry.hpp
  field_synthesis.cpp field_synthesis.hpp
  single_ended.cpp
  structures.cpp structures.hpp
  sweep.cpp sweep.hpp
  sweep_csv.cpp sweep_csv.hpp
  synthesis.cpp synthesis.hpp
)
list(TRANSFORM KALVEX_DESIGN_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
