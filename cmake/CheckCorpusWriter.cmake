# Runs the corpus writer WRITER once as the README runs it, in the fresh folder RUN: into the folder
# "corpus", with a temporary folder of its own (TMPDIR). It must end well and write at least one file into
# the corpus folder, and leave nothing behind: neither in its temporary folder nor beside the corpus.
# cmake -DWRITER=<program> -DRUN=<folder> -P CheckCorpusWriter.cmake
file(REMOVE_RECURSE "${RUN}")
file(MAKE_DIRECTORY "${RUN}/tmp")
set(ENV{TMPDIR} "${RUN}/tmp")
execute_process(COMMAND "${WRITER}" corpus WORKING_DIRECTORY "${RUN}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${WRITER} corpus ended with ${result}")
endif()
file(GLOB written "${RUN}/corpus/*")
if(NOT written)
  message(FATAL_ERROR "${WRITER} wrote nothing into the corpus folder")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true "${RUN}/tmp/*")
file(GLOB beside LIST_DIRECTORIES true "${RUN}/*")
list(REMOVE_ITEM beside "${RUN}/corpus" "${RUN}/tmp")
if(left OR beside)
  message(FATAL_ERROR "${WRITER} left behind: ${left} ${beside}")
endif()
file(REMOVE_RECURSE "${RUN}")
