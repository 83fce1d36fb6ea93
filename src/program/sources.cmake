# Layer `program`, the composition root: program start, the page factory in page order, what the
# pages declared to the unit switch, and the wiring of what crosses pages and dialogs.
set(KALVEX_PROGRAM_SOURCES
  declared_units.cpp declared_units.hpp
  page_factory.cpp page_factory.hpp
  program.cpp program.hpp
  unit_conversion.cpp unit_conversion.hpp
)
list(TRANSFORM KALVEX_PROGRAM_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
