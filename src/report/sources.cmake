# Layer `report`: the fabricator's report and the stack drawing, painted with Qt Gui alone (no
# widgets), so the window and kalvex-cli share one painting.
set(KALVEX_REPORT_SOURCES
  fabricator_report.cpp fabricator_report.hpp
  stack_drawing.cpp stack_drawing.hpp
  texts.cpp texts.hpp
)
list(TRANSFORM KALVEX_REPORT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
