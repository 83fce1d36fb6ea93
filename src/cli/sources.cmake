# Layer `cli`: kalvex-cli. Everything but main() goes into kalvex_cli_lib, which the tests link.
set(KALVEX_CLI_SOURCES
  command_words.cpp command_words.hpp
  design_commands.cpp design_commands.hpp
  loss_command.cpp loss_command.hpp
  section_file.cpp section_file.hpp
  script.cpp script.hpp
  stackup_command.cpp stackup_command.hpp
)
list(TRANSFORM KALVEX_CLI_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
set(KALVEX_CLI_MAIN ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
