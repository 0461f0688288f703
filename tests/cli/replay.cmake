# --replay plays back what --gestures wrote: the scripted round trip, replayed into a fresh
# data folder, wins level 1 and its diamonds there; a file with a bad line is refused with the
# line's number and exit status 2, before anything runs.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
find_program(SQLITE3 sqlite3 REQUIRED)
set(gestures ${WORK}/roundtrip.txt)

execute_process(COMMAND ${TRIGON} --data-dir ${WORK}/recorded --size 540x960 --route roundtrip
                        --gestures ${gestures}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the round trip exited ${status}:\n${out}${err}")
endif()

# No --size: the file says which screen it was made on.
execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/replayed --replay ${gestures}
                        --screenshot ${WORK}/replayed.png
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/replayed.png)
  message(FATAL_ERROR "the replay exited ${status}:\n${out}${err}")
endif()
foreach(pair Completed=1 DiamonEarned=4)
  string(REPLACE "=" ";" kv ${pair})
  list(GET kv 0 key)
  list(GET kv 1 want)
  execute_process(COMMAND ${SQLITE3} ${WORK}/replayed/preferences.sqlite3
                          "SELECT value FROM prefs WHERE key = '${key}'"
                  OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "after the replay \"${key}\" is '${got}', not ${want}")
  endif()
endforeach()

# Each case: the file's lines (separated by '|') and the number of the line to be refused.
set(cases
    "press 10 10 0.5|move 10 x 0.6=2"
    "# a note||jump 10 10 1.0=3"
    "press 10 10 0.5|release 10 10 0.4=2"
    "press 10 10=1"
    "press -4 10 0.5=1"
    "mark stage=1"
    "press 10 10 0.5|release 10 10 0.6 extra=2"
    "press 10 10 0.5|release 10 10 1e12=2"
    "# trigon gestures: screen 16000x16000|press 10 10 0.5=1")
foreach(case ${cases})
  string(REGEX MATCH "^(.*)=([0-9]+)$" _ "${case}")
  set(line ${CMAKE_MATCH_2})
  string(REPLACE "|" "\n" text "${CMAKE_MATCH_1}")
  file(WRITE ${WORK}/bad.txt "${text}\n")
  execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/bad --replay ${WORK}/bad.txt
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 2 OR NOT err MATCHES "--replay .*bad.txt: line ${line}: ")
    message(FATAL_ERROR "'${case}': exited ${status}, expected 2 naming line ${line}:\n${err}")
  endif()
endforeach()
# A day with nothing to do passes in a moment, as it does for a host that sleeps.
file(WRITE ${WORK}/idle.txt "mark end 86400\n")
execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/idle --level 96 --replay ${WORK}/idle.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 20)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a day of idle replay exited ${status} (a timeout: it ran frame by frame):\n${err}")
endif()
execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/bad --replay ${WORK}/missing.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 20)
# Neither a missing file nor a folder or a device (which would never end) is played.
foreach(path ${WORK}/missing.txt ${WORK} /dev/zero)
  execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/bad --replay ${path}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 2 OR NOT err MATCHES "cannot read")
    message(FATAL_ERROR "replay file ${path}: exited ${status}:\n${err}")
  endif()
endforeach()
