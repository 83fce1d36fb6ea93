# Layer `fieldsolver`: the 2-D quasi-static field solver. Pure numerics: the standard library and
# Eigen only; it knows nothing of the structures, the formulas or the toolkit.
set(KALVEX_FIELDSOLVER_SOURCES
  boundary_elements.cpp boundary_elements.hpp
  capacitance_solve.cpp capacitance_solve.hpp
  cross_section.hpp
  field_sampling.cpp field_sampling.hpp
  green.cpp green.hpp
  length_units.hpp
  line_constants.cpp line_constants.hpp
  loss_basis.cpp loss_basis.hpp
  panels.cpp panels.hpp
  section_check.cpp section_check.hpp
  shapes.cpp shapes.hpp
  solver.cpp solver.hpp
)
list(TRANSFORM KALVEX_FIELDSOLVER_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
