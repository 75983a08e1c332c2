# Checks that the code's layers point down: a file includes, and a library links, only what lies on a lower
# floor of the house or in its own folder; folders of one floor use nothing of each other.
#   cmake -DSOURCE_DIR=<source tree> -DTARGETS=<file written by selvane_layer_check> -P CheckLayerOrder.cmake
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
# A use of folder `to` from folder `from`: fine within one folder, or downward.
function(check_use from to what)
  if(NOT DEFINED floor_of_${to} OR from STREQUAL to)
    return()
  endif()
  if(NOT floor_of_${to} LESS floor_of_${from})
    set(faults "${faults}\n  ${what}" PARENT_SCOPE)
  endif()
endfunction()

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z_]+)/.*" "\\1" to "${line}")
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      string(STRIP "${line}" line)
      check_use(${folder} ${to} "${shown}: ${line}")
    endforeach()
  endforeach()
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
  foreach(linked IN LISTS entry)
    if(DEFINED folder_of_${linked})
      check_use(${folder} ${folder_of_${linked}} "library ${target} (${folder}/) links ${linked} (${folder_of_${linked}}/)")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Uses that point up the layers, or across one floor:${faults}")
endif()
