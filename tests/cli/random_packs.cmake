# Random level packs of every kind levelcheck accepts (see levelgen --random-pack) play through
# the pointer: every level of every pack is won by the autoplayer. Seeds that once failed stay
# in the list.
file(REMOVE_RECURSE ${WORK})
set(seeds 1 2 3 4 5 6 7 8)
foreach(seed ${seeds})
  set(pack ${WORK}/pack${seed})
  execute_process(COMMAND ${BIN}/levelgen --seed ${seed} --random-pack 10 --out ${pack}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "levelgen --seed ${seed} --random-pack 10 exited ${status}:\n${out}${err}")
  endif()
  execute_process(COMMAND ${BIN}/levelcheck --count 10 ${pack}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 0 OR NOT out MATCHES "levels: 10 passed, 0 failed")
    message(FATAL_ERROR "levelcheck refused the pack of seed ${seed}:\n${out}${err}")
  endif()
  execute_process(COMMAND ${TRIGON} --headless --data-dir ${pack}/data --resources ${pack}
                          --autoplay 1-10
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
  if(NOT out MATCHES "autoplay: 10 passed, 0 failed")
    message(FATAL_ERROR "the pack of seed ${seed} did not play through:\n${out}")
  endif()
endforeach()

# A five-row pack the solver once placed wrongly: two tiles are the same strip of three named
# from opposite ends ([[0,-2,-1]] and [[0,2,1]]), and the second was aimed by the first one's
# reference cell.
set(pack ${WORK}/strips)
file(WRITE ${pack}/Levels.json
     [=[{"1": [[-1,0,1],[-2,-1,0,1,2],[-3,-2,-1,0,1,2,3],[-2,-1,0,1,2],[-1,0,1]]}]=])
file(WRITE ${pack}/SolutionData.json [=[[{"levelNo":1,"Tiles":[
  {"color":4,"HintXPos":1.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,-2,-1]]},
  {"color":3,"HintXPos":1.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,1,0]]},
  {"color":7,"HintXPos":1.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[0,-1],[-2,-1]]},
  {"color":1,"HintXPos":1.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0,2,1]]},
  {"color":8,"HintXPos":1.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0],[-2,-1]]},
  {"color":6,"HintXPos":1.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[1]]}]}]]=])
execute_process(COMMAND ${TRIGON} --headless --data-dir ${pack}/data --resources ${pack}
                        --autoplay 1-1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT out MATCHES "autoplay: 1 passed, 0 failed")
  message(FATAL_ERROR "the five-row pack with two ways of naming one strip did not play:\n${out}")
endif()
