# Runs the game with wrong input and checks that it stops with exit code 2 before it writes
# anything to its data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/bad.txt "wait 1\ntap 0.5 0.5\ntap 2 0.5\n")
set(cases
  "--headless,--script,${WORK}/bad.txt"
  "--headless,--seconds,1,--language,Klingon"
  "--headless,--seconds,abc"
  "--headless,--seconds,nan"
  "--headless")
foreach(args IN LISTS cases)
  string(REPLACE "," " " shown "${args}")
  string(REPLACE "," ";" args "${args}")
  execute_process(COMMAND ${GAME} --data-dir ${WORK}/data ${args}
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${shown}: exit code ${code}, expected 2 (${err})")
  endif()
  if(err STREQUAL "")
    message(FATAL_ERROR "${shown}: no message")
  endif()
  if(EXISTS ${WORK}/data)
    message(FATAL_ERROR "${shown}: the data folder was made")
  endif()
endforeach()
message(STATUS "bad input stops with code 2 and writes nothing")
