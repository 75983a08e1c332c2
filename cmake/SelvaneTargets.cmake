# Shared helpers for the library, test and benchmark targets of each folder.

# Warnings for our own targets only (third-party headers come in as system includes).
function(selvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# selvane_library(NAME <target> [SHARED] [QT] DEPENDS <libs...> [PRIVATE_DEPENDS <libs...>])
# One library per folder: every .cpp below the folder, public headers from the folder root. A subfolder
# with a CMakeLists.txt of its own is a library of its own: its sources stay out of this one.
# PRIVATE_DEPENDS: libraries that the folder's headers do not include; their include folders stay inside.
function(selvane_library)
  cmake_parse_arguments(ARG "SHARED;QT" "NAME" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own_library IN LISTS own_libraries)
    get_filename_component(own_folder ${own_library} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
  endforeach()
  if(NOT sources)
    # A folder whose first sources have not landed yet: an empty interface that still carries its deps.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  if(ARG_SHARED)
    add_library(${ARG_NAME} SHARED ${sources})
  else()
    add_library(${ARG_NAME} STATIC ${sources})
  endif()
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  selvane_warnings(${ARG_NAME})
endfunction()

# selvane_test_program(<target> <folder> <files...>): a test or benchmark program, written into <folder> of
# the build tree. It knows the source folder and the program folder; building it builds what the program
# folder holds (program_data), which it may read or copy, so that it also runs when built alone.
function(selvane_test_program name folder)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
  target_compile_definitions(${name} PRIVATE
    SELVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    SELVANE_PROGRAM_DIR="${SELVANE_PROGRAM_DIR}")
  add_dependencies(${name} program_data)
  selvane_warnings(${name})
endfunction()

# How long a test may run, in seconds, before ctest ends it and fails it (its TIMEOUT): a test that hangs
# fails by itself instead of holding the whole run until CI's limit. Far above what the slowest tests take on
# a machine busy with other tests (the windows' road tests, about 25 seconds), and far below the time CI
# gives the whole run. A test program that takes longer names its own (TIMEOUT).
set(SELVANE_TEST_TIMEOUT 180)

# selvane_test_timeout(<out> [<seconds>]): the TIMEOUT of a test that a plain build runs within `seconds`
# (SELVANE_TEST_TIMEOUT when none is given); the sanitizers' instrumentation makes the tests several times
# slower.
function(selvane_test_timeout out)
  set(seconds ${ARGN})
  if(NOT seconds)
    set(seconds ${SELVANE_TEST_TIMEOUT})
  endif()
  if(SELVANE_BUILD_SANITIZED)
    math(EXPR seconds "${seconds} * 4")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# selvane_test_properties(<tests...> LABEL <label> [TIMEOUT <seconds>]): what every test of a test program
# has: the test environment, the program folder's check around it, the program's name as label, and its
# TIMEOUT (SELVANE_TEST_TIMEOUT unless given).
function(selvane_test_properties)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "" ${ARGN})
  selvane_test_timeout(timeout ${ARG_TIMEOUT})
  set_tests_properties(${ARG_UNPARSED_ARGUMENTS} PROPERTIES ENVIRONMENT "${SELVANE_TEST_ENVIRONMENT}"
    FIXTURES_REQUIRED program_folder LABELS ${ARG_LABEL} TIMEOUT ${timeout})
endfunction()

# selvane_gtest(NAME <target> SOURCES <files...> DEPENDS <libs...> [TIMEOUT <seconds>]): a GoogleTest
# program, one ctest entry a case; TIMEOUT: that of each case, as in selvane_test_properties.
function(selvane_gtest)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  selvane_test_program(${ARG_NAME} tests ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS} GTest::gtest_main)
  # Parameter values stay out of the test names; the named instantiations already say what each case is.
  # Each name begins with the program's, so that `ctest -R <program>` finds its tests, which ctest otherwise
  # names by their suites alone.
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_PREFIX ${ARG_NAME}.)
  # The tests get their properties once ctest has listed them (${ARG_NAME}_TESTS): the PROPERTIES of
  # gtest_discover_tests would cut the environment, a list, into pieces.
  selvane_test_timeout(timeout ${ARG_TIMEOUT})
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_properties.cmake)
  file(WRITE ${properties} "if(DEFINED ${ARG_NAME}_TESTS)
  set_tests_properties(\${${ARG_NAME}_TESTS} PROPERTIES
    ENVIRONMENT \"${SELVANE_TEST_ENVIRONMENT}\" FIXTURES_REQUIRED program_folder LABELS ${ARG_NAME}
    TIMEOUT ${timeout})
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()

# selvane_qtest(NAME <target> SOURCES <files...> DEPENDS <libs...> [SKIPPABLE] [TIMEOUT <seconds>]): one Qt
# Test program, one ctest entry. SKIPPABLE: its cases may skip (QSKIP) where the machine cannot give what they
# need; ctest lists the test as skipped when every case skipped and none failed (Qt Test counts initTestCase
# and cleanupTestCase as passed), and as passed or failed otherwise. Only for a program of one test object
# (one qExec), whose output ends with its totals: a case that passed, or anything said after them, keeps the
# test's own verdict. TIMEOUT: as in selvane_test_properties.
function(selvane_qtest)
  cmake_parse_arguments(ARG "SKIPPABLE" "NAME;TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  selvane_test_program(${ARG_NAME} tests ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS} Qt6::Test)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  selvane_test_properties(${ARG_NAME} LABEL ${ARG_NAME} TIMEOUT ${ARG_TIMEOUT})
  if(ARG_SKIPPABLE)
    set_tests_properties(${ARG_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION
      "\nTotals: [0-2] passed, 0 failed, [1-9][0-9]* skipped[^\n]*\n\\*+ Finished testing of [^\n]*\\*+\n*$")
  endif()
endfunction()

# selvane_benchmark(NAME <target> SOURCES <files...> DEPENDS <libs...> [OWN_MAIN])
# OWN_MAIN: the sources hold main() (windows need a QApplication first), instead of benchmark_main.
function(selvane_benchmark)
  cmake_parse_arguments(ARG "OWN_MAIN" "NAME" "SOURCES;DEPENDS" ${ARGN})
  selvane_test_program(${ARG_NAME} bench ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS} benchmark::benchmark_main)
  endif()
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt (tests and benchmarks of one folder are
# grouped by the part of the folder they cover).
function(selvane_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# selvane_targets_below(<out> <folders...>): every target of the folders and of their subfolders.
function(selvane_targets_below out)
  set(folders ${ARGN})
  list(TRANSFORM folders PREPEND ${CMAKE_SOURCE_DIR}/)
  set(found "")
  while(folders)
    list(POP_FRONT folders folder)
    if(EXISTS ${folder}/CMakeLists.txt)
      get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
      get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
      list(APPEND folders ${subfolders})
      list(APPEND found ${targets})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# selvane_program_target(<name> <folders...>): one target that builds every target of the folders and of
# their subfolders: the program and what its folder holds, without the tests and benchmarks.
function(selvane_program_target name)
  add_custom_target(${name})
  selvane_targets_below(targets ${ARGN})
  if(targets)
    add_dependencies(${name} ${targets})
  endif()
endfunction()

# selvane_corpus_writer(NAME <target> SOURCES <files...> DEPENDS <libs...>): a program that writes the first
# corpus of a fuzz target into the folder it is given (README, "Fuzzing the file readers"). It is a plain
# program in the tools folder, built with the tests, which run it once as the README does
# (cmake/CheckCorpusWriter.cmake). As a test program does, it may read the program folder, which building it
# builds (program_data).
function(selvane_corpus_writer)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SELVANE_TOOLS_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS})
  target_compile_definitions(${ARG_NAME} PRIVATE SELVANE_PROGRAM_DIR="${SELVANE_PROGRAM_DIR}")
  add_dependencies(${ARG_NAME} program_data)
  selvane_warnings(${ARG_NAME})
  add_test(NAME ${ARG_NAME}
    COMMAND ${CMAKE_COMMAND} -DWRITER=$<TARGET_FILE:${ARG_NAME}> -DRUN=${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.run
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckCorpusWriter.cmake)
  selvane_test_properties(${ARG_NAME} LABEL ${ARG_NAME})
endfunction()

# selvane_fuzz_target(NAME <target> SOURCES <files...> DEPENDS <libs...>): a libFuzzer target in the tools
# folder, for a build with -DSELVANE_BUILD_FUZZ=ON and clang (README, "Fuzzing the file readers").
function(selvane_fuzz_target)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SELVANE_TOOLS_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS})
  target_compile_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()

# selvane_program_folder_check(): the tests leave the program folder as the build made it. Every test of
# selvane_gtest, selvane_qtest and selvane_corpus_writer requires the fixture "program_folder": ctest notes
# the folder's state before the first of them and checks it after the last, also when they run in
# parallel or only some of them run (cmake/ProgramFolderState.cmake). A third test holds the check to its
# verdicts on a small folder (tests/cmake/ProgramFolderStateTest.cmake).
function(selvane_program_folder_check)
  set(state ${CMAKE_BINARY_DIR}/ProgramFolderState.txt)
  foreach(mode note check)
    add_test(NAME program_folder_${mode}
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${SELVANE_PROGRAM_DIR} -DSTATE=${state} -DMODE=${mode}
              -P ${CMAKE_SOURCE_DIR}/cmake/ProgramFolderState.cmake)
  endforeach()
  set_tests_properties(program_folder_note PROPERTIES FIXTURES_SETUP program_folder)
  set_tests_properties(program_folder_check PROPERTIES FIXTURES_CLEANUP program_folder)
  add_test(NAME program_folder_state_check
    COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/cmake/ProgramFolderState.cmake
            -DWORK=${CMAKE_BINARY_DIR}/program_folder_state_check
            -P ${CMAKE_SOURCE_DIR}/tests/cmake/ProgramFolderStateTest.cmake)
  selvane_test_timeout(timeout)
  set_tests_properties(program_folder_note program_folder_check program_folder_state_check PROPERTIES
    TIMEOUT ${timeout})
endfunction()

# selvane_test_timeouts_check(): the test that every test of the build tree has a TIMEOUT, as ctest lists
# them (cmake/CheckTestTimeouts.cmake), and a second that holds the check to its verdicts on small trees
# (tests/cmake/CheckTestTimeoutsTest.cmake).
function(selvane_test_timeouts_check)
  add_test(NAME test_timeouts
    COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBINARY_DIR=${CMAKE_BINARY_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckTestTimeouts.cmake)
  add_test(NAME test_timeouts_check
    COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/cmake/CheckTestTimeouts.cmake
            -DWORK=${CMAKE_BINARY_DIR}/test_timeouts_check -P ${CMAKE_SOURCE_DIR}/tests/cmake/CheckTestTimeoutsTest.cmake)
  selvane_test_timeout(timeout)
  set_tests_properties(test_timeouts test_timeouts_check PROPERTIES TIMEOUT ${timeout})
endfunction()

# selvane_layer_check(<folders...>): the test that the layers point down (cmake/CheckLayerOrder.cmake). It
# hands the script every library and program of the folders with the folder it lies in and what it links
# (a line each: <target>|<top folder>|<linked targets, ","-separated>), and the build tree. A second test
# holds the script to its verdicts on small trees (tests/cmake/CheckLayerOrderTest.cmake).
function(selvane_layer_check)
  selvane_targets_below(targets ${ARGN})
  set(lines "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
    string(REGEX REPLACE "/.*" "" top ${relative})
    set(linked "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(linked ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    list(APPEND linked ${interface})
    list(FILTER linked EXCLUDE REGEX "NOTFOUND$")
    list(TRANSFORM linked REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
    list(REMOVE_DUPLICATES linked)
    string(REPLACE ";" "," linked "${linked}")
    string(APPEND lines "${target}|${top}|${linked}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/LayerTargets.txt "${lines}")
  add_test(NAME layer_order
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DTARGETS=${CMAKE_BINARY_DIR}/LayerTargets.txt
            -DBINARY_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerOrder.cmake)
  # The check itself, on small trees that each hold a use it must refuse, and on one that holds none.
  add_test(NAME layer_order_check
    COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/cmake/CheckLayerOrder.cmake
            -DWORK=${CMAKE_BINARY_DIR}/layer_order_check -P ${CMAKE_SOURCE_DIR}/tests/cmake/CheckLayerOrderTest.cmake)
  selvane_test_timeout(timeout)
  set_tests_properties(layer_order layer_order_check PROPERTIES TIMEOUT ${timeout})
endfunction()
