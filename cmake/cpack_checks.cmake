# Read by cpack as it starts a package. CPack makes a Debian package without a Depends line when
# `dpkg-shlibdeps` (package dpkg-dev) is missing, and stops half-way without `file`; a package
# without its dependency list installs where Qt is missing and then cannot start. Refuse early,
# naming what to install (scripts/setup installs both).
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  find_program(KALVEX_FILE_TOOL file)
  find_program(KALVEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
  set(missing)
  if(NOT KALVEX_FILE_TOOL)
    list(APPEND missing file)
  endif()
  if(NOT KALVEX_DPKG_SHLIBDEPS)
    list(APPEND missing dpkg-dev)
  endif()
  if(missing)
    list(JOIN missing " " missing)
    message(FATAL_ERROR "The Debian package needs its dependency list, and the tools that write it are "
                        "missing: install the Debian packages ${missing} (scripts/setup does), then run cpack again.")
  endif()
endif()
