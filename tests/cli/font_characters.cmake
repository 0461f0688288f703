# Every character that a text of the game or its tools uses is in the cut-down fonts: a text
# with another one would show an empty box.
find_program(PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(PYTHON3 NAMES python3 REQUIRED)
set(sources)
foreach(dir game level interaction levelselect audio analytics tools scenes app platform)
  file(GLOB_RECURSE found ${SRC}/${dir}/*.cpp ${SRC}/${dir}/*.h)
  list(APPEND sources ${found})
endforeach()
execute_process(COMMAND ${PYTHON3} ${SRC}/scripts/subset-font --missing
                        ${SRC}/scripts/font-characters.txt ${sources}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "texts use characters the fonts were cut without:\n${out}${err}")
endif()
