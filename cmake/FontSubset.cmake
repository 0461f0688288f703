# Cuts a font down to the characters the game shows, at build time, with Debian's fontTools.
# Debian's own python3 is asked first: a python3 earlier on the PATH may lack fontTools.
find_program(TRIGON_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TRIGON_PYTHON3 NAMES python3 REQUIRED)
execute_process(COMMAND ${TRIGON_PYTHON3} -c "import fontTools.subset"
                RESULT_VARIABLE TRIGON_FONTTOOLS_MISSING OUTPUT_QUIET ERROR_QUIET)
if(TRIGON_FONTTOOLS_MISSING)
  message(FATAL_ERROR "${TRIGON_PYTHON3} cannot import fontTools: install python3-fonttools (scripts/deps)")
endif()
set(TRIGON_FONT_CHARACTERS ${PROJECT_SOURCE_DIR}/scripts/font-characters.txt)

# Sets `out_var` to the cut copy of `font` in the build tree.
function(trigon_subset_font out_var font)
  get_filename_component(name ${font} NAME)
  set(out ${PROJECT_BINARY_DIR}/fonts/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/fonts
    COMMAND ${TRIGON_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/subset-font ${font} ${out} ${TRIGON_FONT_CHARACTERS}
    DEPENDS ${font} ${TRIGON_FONT_CHARACTERS} ${PROJECT_SOURCE_DIR}/scripts/subset-font
    COMMENT "Cutting ${name} down to the characters the game shows")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
