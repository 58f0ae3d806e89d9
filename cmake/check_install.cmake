# Installs the build into a scratch prefix and checks that a desktop finds
# the program, its menu entry, its icon and its help there.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f bin/lensvault share/applications/lensvault.desktop
          share/icons/hicolor/48x48/apps/lensvault.png share/icons/hicolor/256x256/apps/lensvault.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB help ${PREFIX}/share/Lensvault/*.pdf)
list(LENGTH help helpCount)
if(helpCount EQUAL 0)
  message(FATAL_ERROR "no help documents in share/Lensvault")
endif()
file(STRINGS ${PREFIX}/share/applications/lensvault.desktop entry)
foreach(line "Type=Application" "Exec=lensvault" "Icon=lensvault" "Terminal=false")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
