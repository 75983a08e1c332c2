# The program folder is whole: copied elsewhere, to a path with blanks and accented letters, the program
# starts there and stays up on the Tavrel beside it; the loader says where the copy's Tavrel comes from. With
# HIDE set, the build's program folder is hidden under an empty file system while the copy runs, which needs
# a mount namespace of the test's own (as root, or where user namespaces are allowed); where there is none,
# the test says it is skipped and ends. The copy is started under `timeout` and ended by it, and the test
# fails if it is still running after that (it is then ended here).
#   cmake -DPROGRAM_DIR=<build>/program -DPROGRAM=<the executable's file name> -DWORK=<a folder of the test's>
#         [-DHIDE=ON] -P ProgramFolderCopyTest.cmake
if(HIDE)
  execute_process(COMMAND unshare --map-root-user --mount true
    RESULT_VARIABLE namespace OUTPUT_QUIET ERROR_QUIET)
  if(NOT namespace EQUAL 0)
    message("Skipped: no mount namespace here, so the build's program folder cannot be hidden from the copy.")
    return()
  endif()
endif()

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

# Started, it stays up until `timeout` stops it after 5 seconds (with SIGKILL 5 seconds later if SIGTERM did
# not end it): execute_process's own TIMEOUT does not end the process in every CMake version. The shell
# notes its process id, which the copy keeps (unshare and the shell each run the next command in place).
set(command "${program}")
if(HIDE)
  set(command unshare --map-root-user --mount sh -c "mount -t tmpfs hidden \"$1\" && exec \"$2\"" sh
      "${PROGRAM_DIR}" "${program}")
endif()
set(pid_file "${WORK}/copy.pid")
execute_process(
  COMMAND timeout --kill-after=5 5 sh -c "echo $$ >\"$0\" && exec \"$@\"" "${pid_file}" ${command}
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(READ "${pid_file}" pid)
string(STRIP "${pid}" pid)
execute_process(COMMAND kill -0 ${pid} RESULT_VARIABLE running OUTPUT_QUIET ERROR_QUIET)
if(running EQUAL 0)
  execute_process(COMMAND kill -KILL ${pid})
  message(FATAL_ERROR "The copy (process ${pid}) was still running after its time-out; it was ended.")
endif()
# 124: the time-out ended it with SIGTERM.
if(NOT result EQUAL 124)
  message(FATAL_ERROR "The copy of the program folder did not stay up until its time-out (${result}):
${said}")
endif()
file(REMOVE_RECURSE "${WORK}")
