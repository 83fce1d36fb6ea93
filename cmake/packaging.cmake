# Installation and the Debian package: the two programs, the desktop entry, the icon (SVG and
# PNG sizes rendered from it at build time), the AppStream metadata and the licence text.
#
#   cmake --build --preset default && (cd build/default && cpack)   ->  kalvex_7.08_<arch>.deb
include(GNUInstallDirs)

set(KALVEX_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(KALVEX_APP_ID com.torvynpcb.Kalvex)

install(TARGETS kalvex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KALVEX_RESOURCES}/EULA.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/kalvex)

if(KALVEX_BUILD_GUI)
  install(TARGETS kalvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${KALVEX_RESOURCES}/linux/${KALVEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KALVEX_RESOURCES}/linux/${KALVEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${KALVEX_RESOURCES}/icons/kalvex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  # The PNG sizes of the icon theme, rendered from the SVG by a small Qt tool.
  set(KALVEX_ICON_SIZES 16 24 32 48 64 128 256)
  set(KALVEX_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
  add_executable(kalvex_render_icon ${KALVEX_RESOURCES}/tools/render_icon.cpp)
  target_link_libraries(kalvex_render_icon PRIVATE Qt6::Gui Qt6::Svg)
  set(KALVEX_ICON_PNGS)
  foreach(size IN LISTS KALVEX_ICON_SIZES)
    list(APPEND KALVEX_ICON_PNGS ${KALVEX_ICON_DIR}/${size}x${size}/kalvex.png)
    install(FILES ${KALVEX_ICON_DIR}/${size}x${size}/kalvex.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_command(OUTPUT ${KALVEX_ICON_PNGS}
    COMMAND kalvex_render_icon ${KALVEX_RESOURCES}/icons/kalvex.svg ${KALVEX_ICON_DIR} ${KALVEX_ICON_SIZES}
    DEPENDS kalvex_render_icon ${KALVEX_RESOURCES}/icons/kalvex.svg
    COMMENT "Rendering the program icon")
  add_custom_target(kalvex_icons ALL DEPENDS ${KALVEX_ICON_PNGS})

  # The licence beside the built program too, where "&EULA" looks first.
  configure_file(${KALVEX_RESOURCES}/EULA.txt ${CMAKE_CURRENT_BINARY_DIR}/src/gui/EULA.txt COPYONLY)
endif()

# The desktop entry and the AppStream metadata must pass the desktop's own validators.
find_program(KALVEX_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(KALVEX_APPSTREAMCLI appstreamcli)
foreach(check IN ITEMS desktop_entry appstream_metadata)
  if(check STREQUAL "desktop_entry")
    set(tool ${KALVEX_DESKTOP_FILE_VALIDATE})
    set(arguments ${KALVEX_RESOURCES}/linux/${KALVEX_APP_ID}.desktop)
  else()
    set(tool ${KALVEX_APPSTREAMCLI})
    set(arguments validate --no-net --pedantic ${KALVEX_RESOURCES}/linux/${KALVEX_APP_ID}.metainfo.xml)
  endif()
  if(tool)
    add_test(NAME Packaging.${check} COMMAND ${tool} ${arguments})
  else()
    # Without the validator (scripts/setup installs it) the check is reported as skipped.
    add_test(NAME Packaging.${check} COMMAND ${CMAKE_COMMAND} -E false)
    set_tests_properties(Packaging.${check} PROPERTIES SKIP_RETURN_CODE 1)
  endif()
endforeach()

# The package cpack makes: its Depends line, its files, and its programs starting once unpacked.
if(KALVEX_BUILD_GUI)
  add_test(NAME Packaging.debian_package
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_CURRENT_BINARY_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/package_test
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/debian_package.cmake)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvex)
set(CPACK_PACKAGE_VENDOR "Torvyn PCB Design, Inc.")
set(CPACK_PACKAGE_CONTACT "Torvyn PCB Design, Inc. <sales@torvynpcb.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Engineering calculators for printed-circuit-board designers")
set(CPACK_PACKAGE_DESCRIPTION
    "Twenty calculators for circuit-board design in one window (via and conductor current, impedance, crosstalk, padstacks, spacing and more), and kalvex-cli, which runs them headless.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.torvynpcb.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No package without its dependency list: the tools that write it are checked before, the list after.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cpack_checks.cmake)
if(KALVEX_BUILD_GUI)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cpack_check_depends.cmake)
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
