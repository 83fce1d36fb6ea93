# The Debian package as `cpack` makes it from the build: its Depends line names the libraries the
# programs link, its files are in place, and the programs unpacked from it start (the desktop
# program renders its pages offscreen, with its pictures built in).
#
#   cmake -DBUILD_DIR=build/default -DWORK_DIR=/tmp/kalvex-package -P tests/packaging/debian_package.cmake
cmake_minimum_required(VERSION 3.19)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/out
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB packages ${WORK_DIR}/out/kalvex_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

# Every library the programs link, as the package depends on it.
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Depends: ${depends}")
foreach(library IN ITEMS libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6charts6)
  if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
    message(FATAL_ERROR "Depends lacks ${library}: \"${depends}\"")
  endif()
endforeach()

# The files the README promises.
set(root ${WORK_DIR}/root)
execute_process(COMMAND dpkg-deb --extract ${packages} ${root} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb could not unpack ${packages}")
endif()
foreach(path IN ITEMS usr/bin/kalvex usr/bin/kalvex-cli usr/share/kalvex/EULA.txt
                      usr/share/applications/com.torvynpcb.Kalvex.desktop
                      usr/share/metainfo/com.torvynpcb.Kalvex.metainfo.xml
                      usr/share/icons/hicolor/scalable/apps/kalvex.svg usr/share/icons/hicolor/48x48/apps/kalvex.png)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "the package has no /${path}")
  endif()
endforeach()

# The unpacked programs start.
execute_process(COMMAND ${root}/usr/bin/kalvex-cli script page:11 --only Edit119
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed OR NOT out MATCHES "Edit119")
  message(FATAL_ERROR "the packaged kalvex-cli did not run:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${root}/usr/bin/kalvex --screenshot ${WORK_DIR}/shots
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the packaged kalvex did not render its pages:\n${out}")
endif()
file(GLOB pages ${WORK_DIR}/shots/page_*.png)
list(LENGTH pages count)
if(NOT count EQUAL 20)
  message(FATAL_ERROR "the packaged kalvex rendered ${count} pages, not 20")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
