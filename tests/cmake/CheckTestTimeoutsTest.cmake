# The check that every test has a TIMEOUT, on small build trees: each case writes a tree of test files and the
# log a run of its tests left, runs the check on it and holds it to its verdict: passed, or failed naming the
# test without a limit. Either way the run's log is as it was, and the check leaves nothing in the tree.
#   cmake -DCTEST=<ctest> -DCHECK=<cmake/CheckTestTimeouts.cmake> -DWORK=<scratch folder> -P CheckTestTimeoutsTest.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectVerdict.cmake)

set(failures "")

# timeouts_case(<name> <fault> <tests file of the tree> <tests file of its subfolder "sub">)
function(timeouts_case name fault top sub)
  set(tree "${WORK}/${name} Müşteri")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/CTestTestfile.cmake" "${top}\nsubdirs(\"sub\")\n")
  file(WRITE "${tree}/sub/CTestTestfile.cmake" "${sub}\n")
  set(log "Start testing\n1/2 Test #1: a ... Passed\nEnd testing\n")
  file(WRITE "${tree}/Testing/Temporary/LastTest.log" "${log}")
  file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DCTEST=${CTEST} -DBINARY_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  expect_verdict(${name} "${fault}" "${result}" "${said}")
  file(READ "${tree}/Testing/Temporary/LastTest.log" after)
  if(NOT after STREQUAL log)
    string(APPEND failures "\n${name}: the log of the run was written over: ${after}")
  endif()
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
  if(NOT left STREQUAL before)
    string(APPEND failures "\n${name}: the tree held ${before}, and holds ${left}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

timeouts_case(EveryTestHasOne ""
  "add_test([=[a]=] \"true\")\nset_tests_properties([=[a]=] PROPERTIES TIMEOUT \"60\")"
  "add_test([=[b c]=] \"true\")\nset_tests_properties([=[b c]=] PROPERTIES LABELS \"b\" TIMEOUT \"60\")")
timeouts_case(OneInASubfolderHasNone "1 of the 2 tests have no TIMEOUT: b c"
  "add_test([=[a]=] \"true\")\nset_tests_properties([=[a]=] PROPERTIES TIMEOUT \"60\")"
  "add_test([=[b c]=] \"true\")\nset_tests_properties([=[b c]=] PROPERTIES LABELS \"b\")")

if(failures)
  message(FATAL_ERROR "The test-time-limit check gave wrong verdicts:${failures}")
endif()
message(STATUS "The test-time-limit check gave every verdict it should.")
