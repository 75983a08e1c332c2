# The program folder is whole: copied elsewhere, to a path with blanks and accented letters, the program
# starts there and stays up on the Tavrel beside it, also while the build's program folder is out of reach.
# Where the test may have a mount namespace of its own (as root, or where user namespaces are allowed), the
# build's program folder is hidden under an empty file system while the copy runs; everywhere, the loader
# says where the copy's Tavrel comes from.
#   cmake -DPROGRAM_DIR=<build>/program -DPROGRAM=<the executable's file name> -DWORK=<a folder of the test's>
#         -P ProgramFolderCopyTest.cmake
set(copy "${WORK}/Programme été/Selvane copie")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${copy}")
file(COPY "${PROGRAM_DIR}/" DESTINATION "${copy}")
set(program "${copy}/${PROGRAM}")

# The loader's own account of what the copy loads.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 "${program}"
  RESULT_VARIABLE result OUTPUT_VARIABLE loaded ERROR_VARIABLE loaded)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The loader cannot list what the copy loads (${result}): ${loaded}")
endif()
string(REGEX MATCH "libtavrel[^\n]*" tavrel "${loaded}")
if(NOT tavrel MATCHES "=> ${copy}/libtavrel")
  message(FATAL_ERROR "The copy does not load the Tavrel beside it: \"${tavrel}\"")
endif()

# Started, it stays up until it is stopped (here by the time-out).
set(hidden "")
execute_process(COMMAND unshare --map-root-user --mount true RESULT_VARIABLE namespace OUTPUT_QUIET ERROR_QUIET)
if(namespace EQUAL 0)
  set(hidden unshare --map-root-user --mount sh -c "mount -t tmpfs hidden \"$1\" && exec \"$2\"" sh
      "${PROGRAM_DIR}" "${program}")
else()
  message(STATUS "No mount namespace here: the build's program folder stays in reach of the copy.")
  set(hidden "${program}")
endif()
execute_process(COMMAND ${hidden} WORKING_DIRECTORY "${WORK}" TIMEOUT 5
  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result MATCHES "timeout")
  message(FATAL_ERROR "The copy of the program folder did not stay up (${result}): ${said}")
endif()
file(REMOVE_RECURSE "${WORK}")
