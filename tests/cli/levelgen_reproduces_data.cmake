# The committed levels are exactly what levelgen writes with its default seed.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${BIN}/levelgen --out ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelgen exited ${status}:\n${out}${err}")
endif()
foreach(name Levels.json SolutionData.json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SRC}/data/${name} ${WORK}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "data/${name} differs from what levelgen writes; run levelgen and commit")
  endif()
endforeach()
