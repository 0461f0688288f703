# A level the solver cannot decide within its budget (31 tiles on a 4-row board whose up and
# down cells the tiles can never match) is one clear failure: levelcheck names it and checks
# the next level, the autoplayer fails it and plays the next. Both end quickly.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/fixture)
file(WRITE ${WORK}/fixture/Levels.json [=[{
"1":[[-10,-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9],[-10,-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9],[-10,-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9],[-10,-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9]],
"2":[[-2,-1,0,1],[-1,0,1,2,3]]
}]=])
file(WRITE ${WORK}/fixture/SolutionData.json [=[[
{"levelNo":1,"Tiles":[
   {"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,1,2]]},
   {"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0]]},
   {"color":3,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2]]},
   {"color":4,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[1]]},
   {"color":5,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0]]},
   {"color":6,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0]]},
   {"color":7,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1]]},
   {"color":8,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1]]},
   {"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0]]},
   {"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,1]]},
   {"color":3,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[1]]},
   {"color":4,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0]]},
   {"color":5,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3]]},
   {"color":6,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0]]},
   {"color":7,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0]]},
   {"color":8,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0]]},
   {"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,1]]},
   {"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1]]},
   {"color":3,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,1]]},
   {"color":4,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3]]},
   {"color":5,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0]]},
   {"color":6,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0]]},
   {"color":7,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3]]},
   {"color":8,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2]]},
   {"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0]]},
   {"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3]]},
   {"color":3,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2]]},
   {"color":4,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,1]]},
   {"color":5,"HintXPos":0.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0]]},
   {"color":6,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2]]},
   {"color":7,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[1]]}]},
{"levelNo":2,"Tiles":[{"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2],[1]]},{"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0,1,2]]}]}
]]=])

execute_process(COMMAND ${BIN}/levelcheck --count 2 ${WORK}/fixture
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
string(REGEX MATCHALL "level 1: cannot be decided[^\n]*\n" undecided "${out}")
list(LENGTH undecided lines)
# Level 2 has no problem: its one line is its difficulty.
string(REGEX MATCHALL "level 2: [^\n]*" second "${out}")
if(NOT status EQUAL 1 OR NOT lines EQUAL 1
   OR NOT second MATCHES "^level 2: 2 tiles, 9 cells, W 0, W\\+ 0, G 0, solver [0-9]+ steps$"
   OR NOT out MATCHES "levels: 1 passed, 1 failed\n$")
  message(FATAL_ERROR "levelcheck over an undecidable level exited ${status}:\n${out}${err}")
endif()

# Levels 1 and 2 open in this data folder: the fixture's level 2 is the shipped level 1.
set(data ${WORK}/data)
execute_process(COMMAND ${TRIGON} --headless --data-dir ${data} --autoplay 1-2
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "autoplay 1-2 of the shipped levels exited ${status}:\n${out}${err}")
endif()
execute_process(COMMAND ${TRIGON} --headless --data-dir ${data} --resources ${WORK}/fixture
                        --autoplay 1-2
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
foreach(line "level 1: [0-9]+ tiles, [0-9.]+ s, FAILED: cannot be decided[^\n]*\n"
             "level 2: 2 tiles, [0-9.]+ s, passed\n"
             "autoplay: 1 passed, 1 failed\n$")
  if(status EQUAL 0 OR NOT out MATCHES "${line}")
    message(FATAL_ERROR "autoplay over an undecidable level (exit ${status}): no line matching "
                        "'${line}':\n${out}${err}")
  endif()
endforeach()
