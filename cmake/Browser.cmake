# The browser build (em++): the game, the browser host and the page probe, built for size.
# scripts/web adds the page, the web font, the icons and the service worker around it.
#
# The browser host (canvas, pointer events, WebAudio, localStorage, Intl) sees the engine and
# its presenter, nothing of the game and no native service; only the executable's main in app/
# sees the game.
trigon_sources(BROWSER_SRC platform/hosts/browser)
add_library(trigon_browser OBJECT ${BROWSER_SRC})
trigon_layer_headers(trigon_browser platform/hosts/browser)
target_link_libraries(trigon_browser PUBLIC trigon_engine trigon_engine_hub)
# The main's objects come before the host's, as they did when they were one target's sources:
# the optimiser lays the wasm out by the order it reads them (the other way round costs 2.6 KB).
# CMake puts a linked object library's objects first, so both are object libraries here.
add_library(trigon_web_main OBJECT ${PROJECT_SOURCE_DIR}/app/browser_main.cpp
                                   ${PROJECT_SOURCE_DIR}/app/page_probe.cpp)
target_include_directories(trigon_web_main PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(trigon_web_main PRIVATE trigon_all)
add_executable(trigon_web $<TARGET_OBJECTS:trigon_web_main> $<TARGET_OBJECTS:trigon_browser>)
set_target_properties(trigon_web PROPERTIES OUTPUT_NAME trigon SUFFIX ".js")
target_link_libraries(trigon_web PRIVATE trigon_all)
target_link_options(trigon_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sINCOMING_MODULE_JS_API=canvas,onFirstFrame,print,printErr
  --no-heap-copy
  # Every browser the game runs in has TextDecoder: the script's own UTF-8 decoder stays out.
  -sTEXTDECODER=2
  # The functions keep their names through the optimiser, which then orders functions of equal
  # use by name: like code lies together and compresses better (1.1 KB of gzip). scripts/web
  # strips the names.
  --profiling-funcs)

# The check that a fault raised where no clean-ups run still reaches the scene's boundary,
# built as the game is (tests/web/unwind_test.mjs runs it in Node).
add_executable(trigon_unwind_check ${PROJECT_SOURCE_DIR}/tests/web/unwind_check.cpp)
target_include_directories(trigon_unwind_check PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(trigon_unwind_check PRIVATE trigon_engine trigon_engine_hub)
set_target_properties(trigon_unwind_check PROPERTIES OUTPUT_NAME unwind_check SUFFIX ".cjs")
target_link_options(trigon_unwind_check PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
                    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# Unwinding clean-ups only where something catches (12 KB of the gzipped wasm). An error
# still unwinds through every file, but a file compiled with -fignore-exceptions runs no
# destructors on its way: what its frames held is leaked, nothing more. The game's destructors
# free memory and do nothing else (no lock, flag or stored value is put back by one, and the
# browser's mutexes are no-ops), and a leaked object stays valid, so nothing dangles either.
# A catch in a file compiled so is never reached, and a routine's body must unwind into its
# promise: the files that keep their clean-ups are found by what they hold, not listed by hand.
# That is a catch, a routine, or a library call that catches inside (make_exception_ptr, a
# promise, async, a stream, and JSON's header, whose at() turns one error into another). A
# file that only needs to know whether a call failed asks
# platform/scene/catching.h, whose file catches for it: the scene's call boundary does so.
# A header may hold none of them, as it is compiled into any file.
set(trigon_unwinds_here "catch *\\( *(const |\\.\\.\\.|[A-Za-z_:]+( const)? *&)|co_await|co_yield|co_return|make_exception_ptr|set_exception|promise<|std::async|packaged_task")
function(trigon_unwind_lines out file)
  # A source file that uses a stream or JSON keeps its clean-ups too: both catch inside.
  set(pattern "${trigon_unwinds_here}")
  if(file MATCHES "\\.cpp$")
    string(APPEND pattern "|<[a-z]*stream>|std::[a-z]*stream|${trigon_json_includes}")
  endif()
  file(STRINGS ${file} lines REGEX "${pattern}")
  list(FILTER lines EXCLUDE REGEX "^ *//")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
file(GLOB_RECURSE trigon_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.h
     ${PROJECT_SOURCE_DIR}/analytics/*.h ${PROJECT_SOURCE_DIR}/app/*.h
     ${PROJECT_SOURCE_DIR}/artwork/*.h ${PROJECT_SOURCE_DIR}/audio/*.h ${PROJECT_SOURCE_DIR}/game/*.h
     ${PROJECT_SOURCE_DIR}/interaction/*.h ${PROJECT_SOURCE_DIR}/level/*.h
     ${PROJECT_SOURCE_DIR}/levelselect/*.h ${PROJECT_SOURCE_DIR}/scenes/*.h
     ${PROJECT_SOURCE_DIR}/tools/*.h)
list(FILTER trigon_headers EXCLUDE REGEX "/platform/(native|hosts/window|hosts/headless)/")
# JSON's header, and every header of ours that includes it, however deep.
set(trigon_json_includes "nlohmann/json\\.hpp")
set(trigon_json_headers)
set(grown TRUE)
while(grown)
  set(grown FALSE)
  foreach(header ${trigon_headers})
    if(NOT header IN_LIST trigon_json_headers)
      file(STRINGS ${header} includes REGEX "#include [<\"](${trigon_json_includes})[>\"]")
      if(includes)
        list(APPEND trigon_json_headers ${header})
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
        string(REPLACE "." "\\." name ${name})
        string(APPEND trigon_json_includes "|${name}")
        set(grown TRUE)
      endif()
    endif()
  endforeach()
endwhile()
foreach(header ${trigon_headers})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  trigon_unwind_lines(found ${header})
  if(found)
    message(FATAL_ERROR "${header} catches or holds a routine (${found}): the browser build "
                        "needs such code in a .cpp file (cmake/Browser.cmake)")
  endif()
endforeach()
get_property(trigon_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target ${trigon_targets})
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    continue()
  endif()
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^${PROJECT_BINARY_DIR}/")
      continue()  # the embedded files are data
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    trigon_unwind_lines(found ${source})
    if(NOT found)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fignore-exceptions)
    endif()
  endforeach()
endforeach()
