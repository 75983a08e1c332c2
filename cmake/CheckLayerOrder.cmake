# Checks that the code's layers point down: a file includes, and a library links, only what lies on a lower
# floor of the house or in its own folder; folders of one floor use nothing of each other. Every top folder
# of the tree that holds code stands on a floor, or outside the house with the tests and benchmarks, which
# may use every floor and which no floor uses.
#   cmake -DSOURCE_DIR=<source tree> -DTARGETS=<file written by selvane_layer_check> [-DBINARY_DIR=<build tree>]
#         -P CheckLayerOrder.cmake
cmake_policy(VERSION 3.25)
# Floors, top to bottom; the folders of one floor are "|"-separated.
set(floors
  "app"
  "printing"
  "accessories"
  "project|catalogue|reports"
  "selection"
  "session"
  "engine|data"
  "progressbar|platform")
# Folders outside the house: they may use every floor, and no floor uses them.
set(outside tests bench)
list(LENGTH floors height)
set(folders "")
set(level ${height})
foreach(floor IN LISTS floors)
  string(REPLACE "|" ";" floor_folders "${floor}")
  foreach(folder IN LISTS floor_folders)
    set(floor_of_${folder} ${level})
    list(APPEND folders ${folder})
  endforeach()
  math(EXPR level "${level} - 1")
endforeach()

set(faults "")
# A use of folder `to` from folder `from`: fine within one folder, or downward to a folder on a floor.
function(check_use from to what)
  if(from STREQUAL to)
    return()
  endif()
  if(NOT DEFINED floor_of_${to})
    set(faults "${faults}\n  ${what} (${to}/ stands on no floor)" PARENT_SCOPE)
  elseif(NOT floor_of_${to} LESS floor_of_${from})
    set(faults "${faults}\n  ${what}" PARENT_SCOPE)
  endif()
endfunction()

# The top folder of the tree that an include written in `file` names, as the compiler finds it: a quoted
# name beside the including file first (always so for "./" and "../"), then any name from the top of the
# tree. Empty for a header from outside the tree (the system's, a library's, one the build makes); "/" for
# a path (absolute, or "./" and "../") that leads out of the tree's folders.
function(included_folder out file delimiter name)
  get_filename_component(directory "${file}" DIRECTORY)
  string(REGEX REPLACE "/.*" "" first "${name}")
  if(IS_ABSOLUTE "${name}")
    set(path "${name}")
  elseif(delimiter STREQUAL "\"" AND (name MATCHES "^\\.\\.?/" OR EXISTS "${directory}/${name}"))
    set(path "${directory}/${name}")
  elseif(NOT first STREQUAL name AND IS_DIRECTORY "${SOURCE_DIR}/${first}")
    set(path "${SOURCE_DIR}/${name}")
  else()
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  cmake_path(NORMAL_PATH path)
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${SOURCE_DIR}")
  if(path MATCHES "^([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "..")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "/" PARENT_SCOPE)
  endif()
endfunction()

set(include_form "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "${include_form}")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "${include_form}" ignored "${line}")
      included_folder(to "${file}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
      string(STRIP "${line}" line)
      if(to STREQUAL "/")
        string(APPEND faults "\n  ${shown}: ${line} (leads out of the tree's folders)")
      elseif(NOT to STREQUAL "")
        check_use(${folder} ${to} "${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Code in a top folder no floor holds. Hidden folders and build trees (the one the check runs for, and any
# with a CMakeCache.txt at its top) hold none of the tree's code.
set(build_top "")
if(BINARY_DIR)
  cmake_path(RELATIVE_PATH BINARY_DIR BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE build_top)
  string(REGEX REPLACE "/.*" "" build_top "${build_top}")
endif()
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${top}" OR top MATCHES "^\\." OR top IN_LIST outside OR
     DEFINED floor_of_${top} OR top STREQUAL build_top OR EXISTS "${SOURCE_DIR}/${top}/CMakeCache.txt")
    continue()
  endif()
  file(GLOB_RECURSE code "${SOURCE_DIR}/${top}/*.cpp" "${SOURCE_DIR}/${top}/*.h")
  if(code)
    string(APPEND faults "\n  ${top}/ holds code but stands on no floor")
  endif()
endforeach()

# Each line of TARGETS: <target>|<folder>|<linked libraries, ","-separated>.
file(STRINGS "${TARGETS}" targets)
foreach(entry IN LISTS targets)
  string(REGEX REPLACE "[|,]" ";" entry "${entry}")
  list(GET entry 0 target)
  list(GET entry 1 folder)
  set(folder_of_${target} ${folder})
endforeach()
foreach(entry IN LISTS targets)
  string(REGEX REPLACE "[|,]" ";" entry "${entry}")
  list(POP_FRONT entry target folder)
  if(NOT DEFINED floor_of_${folder})
    string(APPEND faults "\n  library ${target} lies in ${folder}/, which stands on no floor")
    continue()
  endif()
  foreach(linked IN LISTS entry)
    if(DEFINED folder_of_${linked})
      check_use(${folder} ${folder_of_${linked}} "library ${target} (${folder}/) links ${linked} (${folder_of_${linked}}/)")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Uses that point up the layers, or across one floor, or of a folder on no floor:${faults}")
endif()
