# Level codes from the command line: --level-code N and --daily DATE --level-code print a code,
# --open CODE --autoplay plays that level through the pointer to its end, and a code that is
# damaged or made up is refused with one message and status 2 before the game starts.
file(REMOVE_RECURSE ${WORK})
function(run_trigon)
  execute_process(COMMAND ${TRIGON} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 120)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(status "${status}" PARENT_SCOPE)
endfunction()

foreach(source "37" "--daily;2027-03-01")
  if(source STREQUAL "37")
    run_trigon(--level-code 37)
  else()
    run_trigon(${source} --level-code)
  endif()
  string(STRIP "${out}" code)
  if(NOT status EQUAL 0 OR NOT code MATCHES "^[A-Za-z0-9_-]+$")
    message(FATAL_ERROR "no code for ${source} (${status}):\n${out}${err}")
  endif()
  run_trigon(--headless --data-dir ${WORK}/data --open ${code} --autoplay)
  if(NOT status EQUAL 0 OR NOT out MATCHES "level code: [0-9]+ tiles, [0-9.]+ s, passed\n"
     OR NOT out MATCHES "autoplay: 1 passed, 0 failed")
    message(FATAL_ERROR "the level of ${code} was not played to its end (${status}):\n${out}${err}")
  endif()
endforeach()

# One character changed, cut short, made up, far too long: each refused before the game starts.
string(SUBSTRING "${code}" 1 -1 tail)
string(SUBSTRING "${code}" 0 20 head)
string(REPEAT "A" 3000 long)
foreach(bad "B${tail}" "${head}" "not-a-code!" "${long}")
  run_trigon(--headless --open "${bad}")
  string(REGEX MATCH "^[^\n]*" first "${err}")
  if(NOT status EQUAL 2 OR NOT first MATCHES "^trigon: --open: the level code ")
    message(FATAL_ERROR "trigon --open ${bad} exited ${status}, expected 2:\n${out}${err}")
  endif()
endforeach()

foreach(case "--level-code|101" "--level-code" "--level-code|3|--daily")
  string(REPLACE "|" ";" args "${case}")
  run_trigon(${args})
  if(NOT status EQUAL 2 OR NOT err MATCHES "^trigon: --level-code")
    message(FATAL_ERROR "trigon ${args} exited ${status}, expected 2:\n${out}${err}")
  endif()
endforeach()
