# Layer `formulas`: plain numbers in, plain numbers out, with the program's constants and tables.
# They use the standard library only: no form types, no text.
set(KALVEX_FORMULA_SOURCES
  current/conductor_capacity.cpp current/conductor_capacity.hpp
  current/conductor_cross_section.cpp current/conductor_cross_section.hpp
  current/conductor_resistance.cpp current/conductor_resistance.hpp
  current/fusing_current.cpp current/fusing_current.hpp
  current/ipc_current_model.cpp current/ipc_current_model.hpp
  current/skin_depth.cpp current/skin_depth.hpp
  current/thermal.hpp
  current/via_formulas.cpp current/via_formulas.hpp
  general/attenuators.cpp general/attenuators.hpp
  general/conversions.cpp general/conversions.hpp
  general/ohms_law.cpp general/ohms_law.hpp
  general/plane_pdn.cpp general/plane_pdn.hpp
  general/ppm.cpp general/ppm.hpp
  general/reactance.cpp general/reactance.hpp
  impedance/bandwidth.cpp impedance/bandwidth.hpp
  impedance/crosstalk.cpp impedance/crosstalk.hpp
  impedance/differential_pairs.cpp impedance/differential_pairs.hpp
  impedance/frequency_units.hpp
  impedance/single_ended_structures.cpp impedance/single_ended_structures.hpp
  impedance/transmission_lines.cpp impedance/transmission_lines.hpp
  impedance/wavelength.cpp impedance/wavelength.hpp
  layout/drill_chart.hpp
  layout/embedded_resistors.cpp layout/embedded_resistors.hpp
  layout/layout_units.hpp
  layout/padstack.cpp layout/padstack.hpp
  layout/planar_inductors.cpp layout/planar_inductors.hpp
  layout/spacing_tables.cpp layout/spacing_tables.hpp
  layout/thread_charts.hpp
  layout/wire_gauges.cpp layout/wire_gauges.hpp
  unit_system_conversion.cpp unit_system_conversion.hpp
)
list(TRANSFORM KALVEX_FORMULA_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

# Layer `units`, headers only: the unit system and the unit factors, which the main window model
# uses as well as the formulas.
set(KALVEX_UNIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/units.hpp)

# Layer `pages`, calculator part: each page's controls, handlers and compute routine, and the
# glue the pages share (field helpers, unit boxes, restriction rows).
set(KALVEX_CALC_PAGE_SOURCES
  er_input.cpp er_input.hpp
  page_fields.hpp
  unit_box_fit.hpp
  current/conductor_properties_page.cpp current/conductor_properties_page.hpp
  current/fusing_current_page.cpp current/fusing_current_page.hpp
  current/thermal_page.cpp current/thermal_page.hpp
  current/via_properties_page.cpp current/via_properties_page.hpp
  general/conversion_page.cpp general/conversion_page.hpp
  general/ohms_law_page.cpp general/ohms_law_page.hpp
  general/plane_page.cpp general/plane_page.hpp
  general/ppm_page.cpp general/ppm_page.hpp
  general/reactance_page.cpp general/reactance_page.hpp
  impedance/bandwidth_page.cpp impedance/bandwidth_page.hpp
  impedance/conductor_impedance_page.cpp impedance/conductor_impedance_page.hpp
  impedance/crosstalk_page.cpp impedance/crosstalk_page.hpp
  impedance/differential_pairs_page.cpp impedance/differential_pairs_page.hpp
  impedance/er_effective_page.cpp impedance/er_effective_page.hpp
  impedance/value_rows.cpp impedance/value_rows.hpp
  impedance/wavelength_page.cpp impedance/wavelength_page.hpp
  layout/padstack_page.cpp layout/padstack_page.hpp
  layout/planar_inductor_page.cpp layout/planar_inductor_page.hpp
  layout/spacing_page.cpp layout/spacing_page.hpp
  layout/mechanical_page.cpp layout/mechanical_page.hpp
  layout/embedded_resistor_page.cpp layout/embedded_resistor_page.hpp
)
list(TRANSFORM KALVEX_CALC_PAGE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
