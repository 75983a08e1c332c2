# The layer check on small trees: each case writes a house with a header on every floor, adds the files and
# the targets it names, runs the check on it and holds it to its verdict: passed, or failed naming the use.
#   cmake -DCHECK=<cmake/CheckLayerOrder.cmake> -DWORK=<scratch folder> -P CheckLayerOrderTest.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectVerdict.cmake)

set(house app printing accessories project catalogue reports selection session engine data progressbar platform)
set(failures "")

# layer_case(<name> <fault> TARGETS <lines...> FILES <path> <text> ...): `fault` is the text the check must
# name in failing ("" when it must pass); each TARGETS line is <target>|<folder>|<linked, ","-separated>.
# The check runs for the build tree out/build.
function(layer_case name fault)
  cmake_parse_arguments(ARG "" "" "TARGETS;FILES" ${ARGN})
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  foreach(folder IN LISTS house)
    file(WRITE "${tree}/${folder}/sub/Header.h" "#pragma once\n")
  endforeach()
  while(ARG_FILES)
    list(POP_FRONT ARG_FILES path text)
    file(WRITE "${tree}/${path}" "${text}\n")
  endwhile()
  list(JOIN ARG_TARGETS "\n" targets)
  file(WRITE "${WORK}/${name}.targets" "${targets}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -DTARGETS=${WORK}/${name}.targets
                          -DBINARY_DIR=${tree}/out/build -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  expect_verdict(${name} "${fault}" "${result}" "${said}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Every form of a downward include, a folder's own headers by any path, headers from outside the tree, a
# quoted name found beside the file before the top of the tree, the tests and benchmarks using every floor,
# and build trees beside the code: the one the check runs for, and another.
layer_case(AllFormsPointingDown ""
  TARGETS "selvane_app|app|selvane_engine,Qt6::Widgets" "selvane_engine|engine|selvane_platform"
          "selvane_platform|platform|"
  FILES
    app/Main.cpp "#include \"engine/sub/Header.h\"\n#include <engine/sub/Header.h>\n#include \"../engine/sub/Header.h\"\n  #  include \"./sub/../../platform/sub/Header.h\""
    engine/sub/Own.cpp "#include \"../sub/Header.h\"\n#include \"Header.h\"\n#include <engine/sub/Header.h>\n#include <sys/stat.h>\n#include <QWidget>\n#include \"ui_Window.h\""
    engine/sub/app/Near.h "#pragma once"
    engine/sub/Near.cpp "#include \"app/Near.h\""
    tests/app/Test.cpp "#include \"app/sub/Header.h\"\n#include \"tests/fixtures/Fixture.h\""
    bench/Bench.cpp "#include <app/sub/Header.h>"
    build/CMakeCache.txt "CMAKE_PROJECT_NAME:STATIC=Selvane"
    build/generated/Moc.cpp "#include \"app/sub/Header.h\""
    out/build/generated/Moc.cpp "#include \"app/sub/Header.h\"")

# What the check has always read: a quoted include up the layers, and across one floor.
layer_case(QuotedUp "engine/sub/Up.cpp: #include \"app/sub/Header.h\""
  FILES engine/sub/Up.cpp "#include \"app/sub/Header.h\"")
layer_case(AcrossOneFloor "reports/sub/Across.h: #include \"catalogue/sub/Header.h\""
  FILES reports/sub/Across.h "#include \"catalogue/sub/Header.h\"")

# The same include in the forms it let pass.
layer_case(AngledUp "engine/sub/Up.cpp: #include <app/sub/Header.h>"
  FILES engine/sub/Up.cpp "#include <app/sub/Header.h>")
layer_case(RelativeUp "engine/sub/Up.cpp: #include \"../../app/sub/Header.h\""
  FILES engine/sub/Up.cpp "#include \"../../app/sub/Header.h\"")
layer_case(RelativeBesideUp "engine/Up.cpp: #include \"./../app/sub/Header.h\""
  FILES engine/Up.cpp "#include \"./../app/sub/Header.h\"")
layer_case(SpacedUp "platform/sub/Up.h: #  include<session/sub/Header.h>"
  FILES platform/sub/Up.h "  #  include<session/sub/Header.h>")

# Folders no floor holds: used from a floor, holding code, holding a library; and a path out of the tree.
layer_case(FloorUsesTests "engine/sub/Uses.cpp: #include \"tests/Fixture.h\" (tests/ stands on no floor)"
  FILES engine/sub/Uses.cpp "#include \"tests/Fixture.h\"" tests/Fixture.h "#pragma once")
layer_case(FloorUsesUnplacedFolder "engine/sub/Uses.cpp: #include <tools/Tool.h> (tools/ stands on no floor)"
  FILES engine/sub/Uses.cpp "#include <tools/Tool.h>" tools/Tool.h "#pragma once")
layer_case(UnplacedFolderHoldsCode "tools/ holds code but stands on no floor"
  FILES tools/Tool.cpp "#include \"app/sub/Header.h\"")
layer_case(LibraryInUnplacedFolder "library selvane_tool lies in tools/, which stands on no floor"
  TARGETS "selvane_tool|tools|selvane_engine" "selvane_engine|engine|")
layer_case(PathOutOfTheTree "engine/sub/Out.cpp: #include \"../../../Outside.h\" (leads out of the tree's folders)"
  FILES engine/sub/Out.cpp "#include \"../../../Outside.h\"")

# A library linking up.
layer_case(LinksUp "library selvane_engine (engine/) links selvane_app (app/)"
  TARGETS "selvane_engine|engine|selvane_app" "selvane_app|app|")

if(failures)
  message(FATAL_ERROR "The layer check judged wrongly:${failures}")
endif()
