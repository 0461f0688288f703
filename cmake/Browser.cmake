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
