# Every test of the build tree has a TIMEOUT, so that a test that hangs fails by itself instead of holding the
# whole run until CI's limit: the tests as ctest lists them (the cases gtest_discover_tests lists as ctest
# starts included), those without one named.
#   cmake -DCTEST=<ctest> -DBINARY_DIR=<build tree> -P CheckTestTimeouts.cmake
cmake_policy(VERSION 3.25)

# ctest writes the log of whatever it does, a listing too, into the Testing folder of the tree it is given,
# where it would take the place of the log of the run this check is part of: the tests are listed from a
# folder of the check's own whose test file names the build tree as its one subfolder.
set(lister "${BINARY_DIR}/TestTimeoutsListing")
file(REMOVE_RECURSE "${lister}")
file(MAKE_DIRECTORY "${lister}")
file(WRITE "${lister}/CTestTestfile.cmake" "subdirs([==[${BINARY_DIR}]==])\n")
set(listing "${lister}/TestTimeouts.json")
execute_process(COMMAND "${CTEST}" --test-dir "${lister}" --show-only=json-v1
                RESULT_VARIABLE result OUTPUT_FILE "${listing}" ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE "${lister}")
  message(FATAL_ERROR "ctest could not list the tests: ${said}")
endif()

# ctest lays the listing out a line a name: a test's name at the depth of the tests' objects, then the names
# of its properties two objects deeper. Only those lines are read; the listing is too long to be read as JSON
# test by test.
file(STRINGS "${listing}" names REGEX "^(      |          )\"name\" : ")
set(test "")
set(listed 0)
set(without "")
foreach(line IN LISTS names)
  if(line MATCHES "^      \"name\" : \"(.*)\",?$")
    list(APPEND without ${test})
    set(test "${CMAKE_MATCH_1}")
    math(EXPR listed "${listed} + 1")
  elseif(line MATCHES "^          \"name\" : \"TIMEOUT\"")
    set(test "")
  endif()
endforeach()
list(APPEND without ${test})
file(REMOVE_RECURSE "${lister}")

if(listed EQUAL 0)
  message(FATAL_ERROR "No test was read from ctest's listing of ${BINARY_DIR}.")
endif()
if(without)
  list(LENGTH without count)
  list(JOIN without "\n  " named)
  message(FATAL_ERROR "${count} of the ${listed} tests have no TIMEOUT:\n  ${named}")
endif()
message(STATUS "Each of the ${listed} tests has a TIMEOUT.")
