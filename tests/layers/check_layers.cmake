# Every source folder stands on a layer, and an #include "<folder>/..." may only reach a folder
# on a lower layer. A folder missing from the table fails too, so a new one has to be placed.
# Run: cmake -DSOURCE_DIR=<repo>/src -P check_layers.cmake
#
# Subfolders belong to their parent unless named here (flowcharts/ is part of the bidding
# engine; the drawings and the solver build libraries of their own).
set(layers
    "model"
    "scoring bidding play/solver"
    "play"
    "formats"
    "modes bidding/drawing"
    "engine"
    "settings"
    "session"
    "cli options"
    "shell"
    "app")

set(rank 0)
set(nodes "")
foreach(layer IN LISTS layers)
  string(REPLACE " " ";" members "${layer}")
  foreach(node IN LISTS members)
    set(rank_of_${node} ${rank})
    list(APPEND nodes ${node})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The node a path inside src/ belongs to: the longest named folder that holds it.
function(node_of path out)
  set(found "")
  foreach(node IN LISTS nodes)
    string(LENGTH "${node}" len)
    string(SUBSTRING "${path}/" 0 ${len} head)
    string(LENGTH "${path}" plen)
    if(head STREQUAL node AND (plen EQUAL len OR "${path}" MATCHES "^${node}/"))
      string(LENGTH "${found}" flen)
      if(len GREATER flen)
        set(found ${node})
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "pass -DSOURCE_DIR=<repo>/src")
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp)
set(faults "")
set(edges "")
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(folder STREQUAL "")
    continue()
  endif()
  node_of(${folder} from)
  if(from STREQUAL "")
    list(APPEND faults "${source}: folder ${folder} has no layer in the table")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" target "${line}")
    get_filename_component(target_folder ${target} DIRECTORY)
    node_of(${target_folder} to)
    if(to STREQUAL "")
      list(APPEND faults "${source}: includes ${target}, whose folder has no layer")
    elseif(NOT to STREQUAL from AND NOT rank_of_${to} LESS rank_of_${from})
      list(APPEND faults "${source}: ${from} includes ${target} from ${to}, which is not below it")
    endif()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  string(REPLACE ";" "\n" text "${faults}")
  message(FATAL_ERROR "include graph points up or sideways:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "include graph: ${count} files, every folder depends only downward")
