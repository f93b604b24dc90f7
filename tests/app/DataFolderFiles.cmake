# Runs the game with things in its data folder that are not regular files: pipes and folders under
# the names of its settings, remote terms and saves. None hangs or crashes the start; each is named.
# Then a second game on a folder in use.
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)

function(run_game expected_code)
  execute_process(COMMAND ${GAME} --data-dir ${data} --headless --seconds 3 --dt 0.05 --seed 1
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
  if(NOT code STREQUAL "${expected_code}")
    message(FATAL_ERROR "${ARGN}: exit code ${code}, expected ${expected_code} (${err})")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text what)
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${text}\" in the log:\n${err}")
  endif()
endfunction()

# The settings: a pipe would block a plain read for ever, a folder would abort it.
foreach(kind pipe folder)
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  if(kind STREQUAL pipe)
    execute_process(COMMAND mkfifo ${data}/settings.json COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(MAKE_DIRECTORY ${data}/settings.json)
  endif()
  run_game(1 "settings.json as a ${kind}")
  expect_in("settings.json" "settings.json as a ${kind}")
  expect_in("is not a regular file" "settings.json as a ${kind}")
endforeach()

# The remote terms and the game record as pipes: the game plays on, says so, and sets the save aside.
file(REMOVE_RECURSE ${data})
file(MAKE_DIRECTORY ${data})
execute_process(COMMAND mkfifo ${data}/remote_terms.json ${data}/DataSave.dat.dat COMMAND_ERROR_IS_FATAL ANY)
run_game(0 "pipes for the remote terms and the save")
expect_in("remote_terms.json: cannot be read: is not a regular file (the next copy is used)" "remote terms as a pipe")
expect_in("DataSave.dat.dat cannot be read (is not a regular file)" "the save as a pipe")
if(NOT EXISTS ${data}/DataSave.dat.dat.damaged-1 OR NOT EXISTS ${data}/DataSave.dat.dat)
  message(FATAL_ERROR "the pipe was not set aside, or the new save not written")
endif()
# Another process holds the data folder (flock runs the game while it holds the lock): the game
# says it is already running there and exits 1, touching nothing.
find_program(FLOCK flock)
if(FLOCK)
  file(GLOB before LIST_DIRECTORIES true ${data}/*)
  execute_process(COMMAND ${FLOCK} ${data} ${GAME} --data-dir ${data} --headless --seconds 3 --dt 0.05
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "a second game: exit code ${code}, expected 1 (${err})")
  endif()
  expect_in("the game is already running with the data folder" "a second game")
  file(GLOB after LIST_DIRECTORIES true ${data}/*)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "a second game changed the data folder:\n${before}\n${after}")
  endif()
else()
  message(STATUS "no flock on this machine: the second-game case is left to the in-process test")
endif()
message(STATUS "files that are not files are named, set aside, and never block the start; a second game stops")
