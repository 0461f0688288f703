# The daily puzzle from the command line: --daily DATE with --autoplay plays that one puzzle
# through the pointer to its end; a day that does not exist is refused with status 2.
execute_process(COMMAND ${TRIGON} --help OUTPUT_VARIABLE out)
if(NOT out MATCHES "--daily \\[YYYY-MM-DD\\]")
  message(FATAL_ERROR "trigon --help does not list --daily:\n${out}")
endif()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/data --daily 2027-03-01 --autoplay
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT out MATCHES "daily 2027-03-01: [5-7] tiles, [0-9.]+ s, passed\n"
   OR NOT out MATCHES "autoplay: 1 passed, 0 failed")
  message(FATAL_ERROR "the daily of 2027-03-01 was not played to its end (${status}):\n${out}${err}")
endif()

foreach(case "--daily|2027-02-30" "--daily|27-03-01" "--autoplay" "--daily|--level|3")
  string(REPLACE "|" ";" args "${case}")
  execute_process(COMMAND ${TRIGON} --headless ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 2 OR NOT err MATCHES "^trigon: ")
    message(FATAL_ERROR "trigon ${args} exited ${status}, expected 2 and a message:\n${out}${err}")
  endif()
endforeach()
