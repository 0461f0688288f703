# The command line: --help lists every option and exits 0; an unknown option or a bad value
# is named in a clear message and exits 2 without starting the game.
execute_process(COMMAND ${TRIGON} --help OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "trigon --help exited ${status}:\n${out}${err}")
endif()
foreach(option --headless --frames --level --screenshot --size --data-dir --resources --autoplay
               --route --author --hint-template --audio-out --sound --gestures --replay --verbose
               --help)
  if(NOT out MATCHES "(^|\n) *${option}[ \n]")
    message(FATAL_ERROR "trigon --help does not list ${option}:\n${out}")
  endif()
endforeach()

# Each case: the arguments, separated by '|'. The message must name the first of them.
set(cases
    --bogus
    --frames|x
    --frames|0
    --frames
    --level|0
    --level|-3
    --autoplay|5-2
    --autoplay|0-3
    --autoplay|7
    --passes|0
    --passes|3
    --size|10
    --size|10x10
    --size|540x
    --hint-template|dir|name
    --screenshot
    --route|elsewhere
    --gestures|${WORK}/g.txt)
foreach(case ${cases})
  string(REPLACE "|" ";" args "${case}")
  list(GET args 0 word)
  execute_process(COMMAND ${TRIGON} --headless ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "trigon ${args} exited ${status}, expected 2:\n${out}${err}")
  endif()
  string(REGEX MATCH "^[^\n]*" first "${err}")
  if(NOT first MATCHES "^trigon: .*${word}")
    message(FATAL_ERROR "trigon ${args}: the first line does not name ${word}: '${first}'")
  endif()
endforeach()
