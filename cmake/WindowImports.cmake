# Lists what the window host module takes from the executable: a linker script that makes the
# executable keep those pieces of the game, and the list of symbols it exports for the module.
execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${MODULE}
                OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
string(REGEX MATCHALL "_ZN?K?6trigon[^ \n]*|_ZNK6trigon[^ \n]*|_ZTVN6trigon[^ \n]*|_ZTIN6trigon[^ \n]*" symbols "${undefined}")
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
list(JOIN symbols "\n  " lines)
file(WRITE ${OUT_LD}.new "EXTERN(\n  ${lines}\n)\n")
list(JOIN symbols ";\n  " entries)
file(WRITE ${OUT_LIST}.new "{\n  ${entries};\n};\n")
# Unchanged lists leave the executable's link alone.
file(COPY_FILE ${OUT_LD}.new ${OUT_LD} ONLY_IF_DIFFERENT)
file(COPY_FILE ${OUT_LIST}.new ${OUT_LIST} ONLY_IF_DIFFERENT)
