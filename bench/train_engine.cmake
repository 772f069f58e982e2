# Runs the instrumented benchmark on training searches and hands the search
# engine's profile to the engine's object file.
#   -DTRAINER=<instrumented benchmark> -DOBJECTS=<its solver objects>
#   -DPROFILE=<where the engine's compilation reads its profile>
file(GLOB_RECURSE stale "${OBJECTS}/*.gcda")
if(stale)
  file(REMOVE ${stale})
endif()
# The fast mode on the pentomino boards (the level search and the mirror
# search of the symmetric starts, a cross) and the vartel search; the
# default mode, which draws the search board after every placement.
foreach(run "1;2;6;9;11" "--show;1;2;6;9;11")
  execute_process(COMMAND ${TRAINER} ${run} OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "training search ${run} failed: ${result}")
  endif()
endforeach()
file(GLOB_RECURSE trained "${OBJECTS}/*/search.cpp.gcda" "${OBJECTS}/search.cpp.gcda")
list(LENGTH trained found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "expected one profile of the search engine, found: ${trained}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${trained} ${PROFILE} COMMAND_ERROR_IS_FATAL ANY)
