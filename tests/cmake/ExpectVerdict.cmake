# expect_verdict(<name> <fault> <result> <said>): holds one run of a check (its exit code `result` and what it
# `said`) to its verdict: passed when `fault` is "", else failed naming `fault`. A wrong verdict is added to
# the caller's `failures`, which the caller hands on.
function(expect_verdict name fault result said)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
  if(fault STREQUAL "")
    if(NOT result EQUAL 0)
      set(failures "${failures}\n${name}: should pass, failed: ${said}" PARENT_SCOPE)
    endif()
    return()
  endif()
  string(REGEX REPLACE "[ \t]+" " " fault "${fault}")
  string(FIND "${said}" "${fault}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    set(failures "${failures}\n${name}: should fail naming \"${fault}\", said (${result}): ${said}" PARENT_SCOPE)
  endif()
endfunction()
