# Odd things where the game writes: a FIFO in the log's place neither hangs the start nor goes
# unsaid, and a full disk under --screenshot, --audio-out or --gestures ends the run with a
# message and a failure status.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(COMMAND mkfifo ${WORK}/data/trigon.log)
execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/data --frames 5
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
string(REGEX MATCHALL "log file [^\n]* cannot be written" said "${err}")
list(LENGTH said times)
if(NOT status EQUAL 0 OR NOT times EQUAL 1)
  message(FATAL_ERROR "a FIFO in the log's place: exit ${status}, said ${times} times:\n${err}")
endif()

foreach(option --screenshot --audio-out --gestures)
  set(run --frames 5)
  if(option STREQUAL "--gestures")
    set(run --autoplay 1-1)
  endif()
  execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/full ${run} ${option} /dev/full
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(status EQUAL 0 OR NOT err MATCHES "/dev/full")
    message(FATAL_ERROR "${option} /dev/full exited ${status} without naming it:\n${out}${err}")
  endif()
endforeach()
