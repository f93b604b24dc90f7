# The real window on a virtual display: a timed run quits by itself, having gone from the loading
# screen into the level; quitting saves, and the last frame is written as PNG.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 720x1280x24"
                        ${GAME} --seconds 9 --data-dir ${WORK}/data --dump ${WORK}/end.json
                        --screenshot ${WORK}/window.png
  RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the window run ended with ${code}: ${err}")
endif()
foreach(file data/DataSave.dat.dat window.png end.json)
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "the window run wrote no ${file}")
  endif()
endforeach()
file(READ ${WORK}/end.json dump)
string(JSON scene GET "${dump}" scene)
string(JSON started GET "${dump}" onWorkStarter)
if(NOT scene EQUAL 1 OR NOT started)
  message(FATAL_ERROR "the window run did not reach play in the level (scene ${scene}, onWorkStarter ${started})")
endif()
file(READ ${WORK}/window.png magic LIMIT 4 HEX)
if(NOT magic STREQUAL "89504e47")
  message(FATAL_ERROR "window.png is not a PNG")
endif()
message(STATUS "the window ran 9 s into the level, saved and quit by itself")
