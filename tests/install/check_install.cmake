# cmake -DBUILD_DIR=... -DPREFIX=... -DGUI=ON|OFF [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...]
#       -DCOMMANDS_SOURCE=src/cli/commands.cpp -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(app_id org.bridgevexor.BridgeVexor)
set(expected bin/vexor share/man/man1/vexor.1 share/bridge-vexor/help/index.html)
if(GUI)
  list(APPEND expected bin/bridge-vexor share/applications/${app_id}.desktop
       share/icons/hicolor/scalable/apps/${app_id}.svg share/metainfo/${app_id}.metainfo.xml)
  file(GLOB sounds ${PREFIX}/share/bridge-vexor/sounds/*.wav)
  if(NOT sounds)
    message(FATAL_ERROR "no sounds installed under share/bridge-vexor/sounds")
  endif()
endif()
file(GLOB drawings ${PREFIX}/share/bridge-vexor/flowcharts/*.FCD)
if(NOT drawings)
  message(FATAL_ERROR "no flowchart drawings installed under share/bridge-vexor/flowcharts")
endif()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The installed tool runs and answers from the installed tree.
execute_process(COMMAND ${PREFIX}/bin/vexor help RESULT_VARIABLE ran OUTPUT_VARIABLE help_text)
if(NOT ran EQUAL 0 OR NOT help_text MATCHES "usage: vexor")
  message(FATAL_ERROR "installed vexor help failed: ${ran}")
endif()

# Every command of the tool has its entry in the manual page.
file(READ ${PREFIX}/share/man/man1/vexor.1 manual)
file(STRINGS ${COMMANDS_SOURCE} command_lines REGEX "Command{\"[a-z]+\"")
foreach(line IN LISTS command_lines)
  string(REGEX MATCH "Command{\"([a-z]+)\"" _ "${line}")
  set(name ${CMAKE_MATCH_1})
  if(NOT manual MATCHES "\n\\.(B|BI|BR) \"?${name}[ \"\n]")
    message(FATAL_ERROR "the manual page has no entry for \"vexor ${name}\"")
  endif()
endforeach()

if(GUI AND DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${app_id}.desktop
                  RESULT_VARIABLE valid)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refused the desktop file")
  endif()
endif()
if(GUI AND APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${PREFIX}/share/metainfo/${app_id}.metainfo.xml RESULT_VARIABLE valid)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli refused the metainfo file")
  endif()
endif()
