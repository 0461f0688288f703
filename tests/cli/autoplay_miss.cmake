# When a tile aimed at the solver's place does not snap, the autoplayer's line says which side
# failed: the game refusing a drop onto a place where every cell fits (a tile whose rotation
# the game turns to fit no board cell, while the solver takes it as upright), or the aim (a
# tile that reaches so far that it lies over its neighbour's grip in the tray).
file(REMOVE_RECURSE ${WORK})
set(levels [=[{"1":[[-7,-6,-5,-4,-3,-2,-1,0],[-7,-6,-5,-4,-3,-2,-1,0]]}]=])
set(tiles_refused [=[[{"levelNo":1,"Tiles":[
{"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":90.0,"coord":[[-7,-6,-5,-4,-3,-2,-1,0]]},
{"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3,4,5,6,7]]}]}]]=])
set(tiles_overlapping [=[[{"levelNo":1,"Tiles":[
{"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2,3,4,5,6,7]]},
{"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[-7,-6,-5,-4,-3,-2,-1,0]]}]}]]=])

foreach(case refused overlapping)
  file(WRITE ${WORK}/${case}/Levels.json "${levels}")
  file(WRITE ${WORK}/${case}/SolutionData.json "${tiles_${case}}")
  execute_process(COMMAND ${TRIGON} --headless --data-dir ${WORK}/${case}/data
                          --resources ${WORK}/${case} --autoplay 1-1
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if("${case}" STREQUAL "refused")
    set(want "level 1: [^\n]*FAILED: tile 1 [^\n]*the game refused a drop onto a correct place")
  else()
    set(want "level 1: [^\n]*FAILED: tile 1 [^\n]*the aim was wrong")
  endif()
  if(status EQUAL 0 OR NOT out MATCHES "${want}")
    message(FATAL_ERROR "${case}: exited ${status}, no line matching '${want}':\n${out}${err}")
  endif()
endforeach()
