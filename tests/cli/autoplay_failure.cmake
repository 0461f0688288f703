# Autoplay over a broken level: the level whose tiles cannot cover its board is reported as
# FAILED with a reason, the levels after it are still played, and the run fails at the end.
# The fixture has no level 4, so the next-level control of level 3 finds nothing to load: that
# is logged, and the run still ends with its closing line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/fixture)
set(data ${WORK}/data)

# Levels 1-3 as shipped, except that level 2's second tile lost a cell (7 cells for 8).
file(WRITE ${WORK}/fixture/Levels.json [=[{
"1":[[-2,-1,0,1],[-1,0,1,2,3]],
"2":[[-1,0,1],[-2,-1,0,1,2]],
"3":[[-2,-1,0,1,2],[-2,-1,0,1,2]]
}]=])
file(WRITE ${WORK}/fixture/SolutionData.json [=[[
{"levelNo":1,"Tiles":[{"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2],[1]]},{"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0,1,2]]}]},
{"levelNo":2,"Tiles":[{"color":1,"HintXPos":1.0,"HintYPos":1.0,"InitRot":0.0,"coord":[[-1,0,1]]},{"color":4,"HintXPos":1.0,"HintYPos":1.0,"InitRot":180.0,"coord":[[0,1,2],[-1]]}]},
{"levelNo":3,"Tiles":[{"color":1,"HintXPos":0.0,"HintYPos":1.0,"InitRot":180.0,"coord":[[-2,-1,0,1,2]]},{"color":7,"HintXPos":0.0,"HintYPos":1.0,"InitRot":0.0,"coord":[[-2,-1,0,1,2]]}]}
]]=])

# The shipped levels open 1-3 in this data folder (and earn their first diamonds).
execute_process(COMMAND ${TRIGON} --headless --data-dir ${data} --autoplay 1-3
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT out MATCHES "autoplay: 3 passed, 0 failed\n$")
  message(FATAL_ERROR "autoplay 1-3 of the shipped levels exited ${status}:\n${out}${err}")
endif()

execute_process(COMMAND ${TRIGON} --headless --data-dir ${data} --resources ${WORK}/fixture
                        --autoplay 1-3
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
if(NOT status MATCHES "^[0-9]+$" OR status EQUAL 0)
  message(FATAL_ERROR "autoplay over the broken level ended with '${status}', expected a failure "
                      "status:\n${out}${err}")
endif()
# Level 3 is a replay: the autoplayer's reward check wants no diamonds for it.
foreach(line "level 1: [0-9]+ tiles, [0-9.]+ s, passed\n"
             "level 2: [0-9]+ tiles, [0-9.]+ s, FAILED: [^\n]*cannot cover[^\n]*\n"
             "level 3: 2 tiles, [0-9.]+ s, passed\n"
             "autoplay: 2 passed, 1 failed\n$")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "autoplay over the broken level: no line matching '${line}':\n${out}${err}")
  endif()
endforeach()

# A range that ends at the largest level number still ends, with its closing line.
execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/edge --autoplay 2147483646-2147483647
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(status EQUAL 0 OR NOT out MATCHES "autoplay: 0 passed, 2 failed\n$")
  message(FATAL_ERROR "autoplay to the largest level number exited ${status}:\n${out}${err}")
endif()
