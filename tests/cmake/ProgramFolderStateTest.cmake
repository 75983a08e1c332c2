# The check of the program folder on a small folder: each case builds the folder (a database, a template, a
# program, a link, the projects folder), notes it, makes one change and holds the check to its verdict:
# passed, or failed naming the entry.
#   cmake -DCHECK=<cmake/ProgramFolderState.cmake> -DWORK=<scratch folder> -P ProgramFolderStateTest.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectVerdict.cmake)

set(failures "")
string(ASCII 127 del)

# state_case(<name> <fault> <change>): `change` is CMake code run on the folder ${folder} between the note
# and the check; `fault` is the text the check must name in failing ("" when it must pass).
function(state_case name fault change)
  set(folder "${WORK}/${name}/program")
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(WRITE "${folder}/FCU.dat" "SQLite format 3 tblConsolidate")
  file(WRITE "${folder}/PriceBreakUp.xlsx" "PK template")
  file(WRITE "${folder}/selvane" "${del}ELF program")
  file(WRITE "${folder}/libtavrel.so.1.0" "${del}ELF library")
  file(CREATE_LINK libtavrel.so.1.0 "${folder}/libtavrel.so" SYMBOLIC)
  file(WRITE "${folder}/projects/active.inf" "U")
  set(run ${CMAKE_COMMAND} -DFOLDER=${folder} -DSTATE=${WORK}/${name}/state.txt)
  execute_process(COMMAND ${run} -DMODE=note -P ${CHECK} RESULT_VARIABLE noted ERROR_VARIABLE said)
  if(NOT noted EQUAL 0)
    set(failures "${failures}\n${name}: the note failed: ${said}" PARENT_SCOPE)
    return()
  endif()
  cmake_language(EVAL CODE "${change}")
  execute_process(COMMAND ${run} -DMODE=check -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  expect_verdict(${name} "${fault}" "${result}" "${said}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Reading leaves everything as it was.
state_case(Unchanged "" [[file(READ "${folder}/FCU.dat" ignored)
file(GLOB ignored "${folder}/projects/*")]])
# A row added to a table of the database: its content changes, its size need not.
state_case(DatabaseWritten "before: file FCU.dat"
  [[file(WRITE "${folder}/FCU.dat" "SQLite format 3 tblConsolidatf")]])
state_case(TemplateReplaced "after: file PriceBreakUp.xlsx"
  [[file(WRITE "${folder}/PriceBreakUp.xlsx" "PK other")]])
state_case(JournalLeft "after: file FCU.dat-journal" [[file(WRITE "${folder}/FCU.dat-journal" "")]])
state_case(ProjectWritten "after: file projects/Tower A.prj" [[file(WRITE "${folder}/projects/Tower A.prj" "")]])
state_case(ReportsMade "after: folder Reports" [[file(MAKE_DIRECTORY "${folder}/Reports")]])
state_case(TemplateRemoved "before: file PriceBreakUp.xlsx" [[file(REMOVE "${folder}/PriceBreakUp.xlsx")]])
state_case(LinkTurned "after: link libtavrel.so -> selvane" [[file(REMOVE "${folder}/libtavrel.so")
file(CREATE_LINK selvane "${folder}/libtavrel.so" SYMBOLIC)]])
state_case(ProgramCut "before: program selvane" [[file(WRITE "${folder}/selvane" "${del}ELF")]])

if(failures)
  message(FATAL_ERROR "The program folder check gave wrong verdicts:${failures}")
endif()
file(REMOVE_RECURSE "${WORK}")
