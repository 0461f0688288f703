# The shipped levels pass levelcheck, and levelcheck names broken levels and rejects bad usage.
execute_process(COMMAND ${BIN}/levelcheck ${SRC}/data
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "levels: 100 passed, 0 failed")
  message(FATAL_ERROR "levelcheck data/ exited ${status}:\n${out}${err}")
endif()
# Each level's difficulty, and the curve's summary.
if(NOT out MATCHES "level 100: [0-9]+ tiles, [0-9]+ cells, W [0-9.]+, W\\+ [0-9.]+, G [0-9.]+, solver [0-9]+ steps"
   OR NOT out MATCHES "curve: median W\\+ per ten levels: [0-9. ]+; rank correlation of W\\+ with the level number from 11: -?[0-9.]+")
  message(FATAL_ERROR "levelcheck data/ printed no difficulty figures or no curve:\n${out}")
endif()

# A level whose tiles cannot fill its board.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/Levels.json [=[{"1":[[-2,-1,0,1],[-1,0,1,2,3]]}]=])
file(WRITE ${WORK}/SolutionData.json [=[[{"levelNo":1,"Tiles":[
  {"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2],[1]]},
  {"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3,4]]}]}]]=])
execute_process(COMMAND ${BIN}/levelcheck --count 1 ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT out MATCHES "level 1: tiles cannot cover the board"
   OR NOT out MATCHES "levels: 0 passed, 1 failed")
  message(FATAL_ERROR "levelcheck passed a broken level (exit ${status}):\n${out}${err}")
endif()

execute_process(COMMAND ${BIN}/levelcheck --count ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "levelcheck with a bad --count exited ${status}, expected 2:\n${err}")
endif()
