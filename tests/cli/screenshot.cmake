# A headless run writes its last frame as a PNG of the screen's size, and the picture shows
# the game (a blank or single-colour image compresses to a few kilobytes).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Each case: the --size argument (or "default") and the width and height the PNG must have.
foreach(case "default;1080;1920" "540x960;540;960" "1280x720;1280;720")
  list(GET case 0 size)
  list(GET case 1 width)
  list(GET case 2 height)
  set(png ${WORK}/level1-${size}.png)
  set(sizeArgs)
  if(NOT size STREQUAL "default")
    set(sizeArgs --size ${size})
  endif()
  execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/data --frames 60 --level 1
                          ${sizeArgs} --screenshot ${png}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 0 OR NOT EXISTS ${png})
    message(FATAL_ERROR "the ${size} screenshot run exited ${status}:\n${out}${err}")
  endif()

  # Signature, then the IHDR chunk: length 13, "IHDR", width and height as big-endian words.
  file(READ ${png} head LIMIT 24 HEX)
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452")
    message(FATAL_ERROR "${png} is not a PNG: ${head}")
  endif()
  string(SUBSTRING "${head}" 32 8 w)
  string(SUBSTRING "${head}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL width OR NOT h EQUAL height)
    message(FATAL_ERROR "${png} is ${w}x${h}, expected ${width}x${height}")
  endif()

  file(SIZE ${png} bytes)
  math(EXPR least "${width} * ${height} / 100")
  if(bytes LESS least)
    message(FATAL_ERROR "${png} has only ${bytes} bytes: the picture is blank")
  endif()
endforeach()
