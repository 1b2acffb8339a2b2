# Every target of ours compiles with the same warning set; warnings are fixed, not silenced.
add_library(vexor_warnings INTERFACE)
target_compile_options(vexor_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(VEXOR_WERROR)
  target_compile_options(vexor_warnings INTERFACE -Werror)
endif()

# Helper: a Qt-free core library of one folder.
function(vexor_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE vexor_warnings)
endfunction()
