# Run by cpack after it has made the package: a package whose Depends line does not name the Qt
# libraries the program links is removed and cpack fails (dpkg-shlibdeps can come back empty, for
# example when it cannot run, and CPack then writes a package without dependencies).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb --field ${package} Depends
                  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT depends MATCHES "libqt6widgets6")
    file(REMOVE ${package})
    message(FATAL_ERROR "${package} has no usable dependency list (Depends: \"${depends}\") and was removed: "
                        "check that the Debian packages file and dpkg-dev are installed (scripts/setup does).")
  endif()
endforeach()
