# Layer `app`: the main window model (MainWindow) with its options and information panels, the page
# base and page table, page activation, the solve cycle, the shared board inputs, the substrate
# materials and the menus. It uses `form` and the unit system (`units`) only, and names no page
# type.
set(KALVEX_APP_SOURCES
  board_parameters.cpp board_parameters.hpp
  calculator_page.hpp
  copper_thickness.hpp
  main_window.cpp main_window.hpp
  materials.cpp materials.hpp
  menu.cpp menu.hpp
  options_panel.cpp options_panel.hpp
  page.cpp page.hpp
  page_activation.cpp
  page_declarations.hpp
  page_fields.hpp
  page_table.hpp
  solve_cycle.cpp
  unit_switch.cpp unit_switch.hpp
)
list(TRANSFORM KALVEX_APP_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
