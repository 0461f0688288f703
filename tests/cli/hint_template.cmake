# The hint template writer: COUNT entries keyed 1..COUNT; a count that is not a multiple of 5
# writes nothing and fails.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)

execute_process(COMMAND ${TRIGON} --data-dir ${WORK}/data --hint-template ${WORK}/out Hints 10
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/out/Hints.json)
  message(FATAL_ERROR "--hint-template ... 10 exited ${status}:\n${out}${err}")
endif()
file(READ ${WORK}/out/Hints.json text)
string(JSON count ERROR_VARIABLE jsonError LENGTH "${text}" levels)
if(jsonError OR NOT count EQUAL 10)
  message(FATAL_ERROR "Hints.json holds ${count} levels, expected 10 ${jsonError}:\n${text}")
endif()
foreach(level 1 10)
  string(JSON color ERROR_VARIABLE jsonError GET "${text}" levels ${level} Color)
  string(JSON x ERROR_VARIABLE jsonError2 GET "${text}" levels ${level} hint1 x1)
  if(jsonError OR jsonError2 OR NOT color EQUAL 1 OR NOT x EQUAL 0)
    message(FATAL_ERROR "Hints.json entry ${level} is not a placeholder: ${jsonError}${jsonError2}")
  endif()
endforeach()

execute_process(COMMAND ${TRIGON} --data-dir ${WORK}/data --hint-template ${WORK}/out Twelve 12
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
file(GLOB written ${WORK}/out/Twelve*)
if(NOT status EQUAL 2 OR written)
  message(FATAL_ERROR "--hint-template ... 12 exited ${status} (expected 2, a bad value) and "
                      "wrote '${written}':\n${out}${err}")
endif()
if(NOT err MATCHES "multiple of 5")
  message(FATAL_ERROR "--hint-template ... 12 does not say why:\n${out}${err}")
endif()

# A bad name or count is a bad value (status 2); a folder that cannot be written is not (1).
file(WRITE ${WORK}/plain-file "not a folder")
foreach(case "${WORK}/out;../Escape;10;2" "${WORK}/out;Minus;-5;2" "${WORK}/out;Huge;100005;2"
             "${WORK}/plain-file;Hints;10;1")
  list(GET case 0 dir)
  list(GET case 1 name)
  list(GET case 2 count)
  list(GET case 3 expected)
  execute_process(COMMAND ${TRIGON} --data-dir ${WORK}/data --hint-template ${dir} ${name} ${count}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
  if(NOT status EQUAL expected OR NOT err MATCHES "error")
    message(FATAL_ERROR "--hint-template ${dir} ${name} ${count} exited ${status}, expected "
                        "${expected} with a message:\n${out}${err}")
  endif()
endforeach()
