# Layer `loss`, an engine beside the field solver: materials over frequency, copper roughness,
# RLGC(f) and loss of a cross-section, S-parameters, Touchstone and CSV writers. Pure: the
# standard library, Eigen and the field solver.
set(KALVEX_LOSS_SOURCES
  closed_form_loss.cpp closed_form_loss.hpp
  frequency_plan.cpp frequency_plan.hpp
  loss_model.cpp loss_model.hpp
  loss_table.cpp loss_table.hpp
  materials.cpp materials.hpp
  roughness.cpp roughness.hpp
  s_parameters.cpp s_parameters.hpp
  touchstone.cpp touchstone.hpp
)
list(TRANSFORM KALVEX_LOSS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
