# Level codes from the command line: --level-code N and --daily DATE --level-code print a code,
# --open CODE --autoplay plays that level through the pointer to its end, and a code that is
# damaged, made up or holds a level that cannot be won is refused with one message and status 2
# before the game starts, as is a --level the tables in use do not have.
file(REMOVE_RECURSE ${WORK})
function(run_trigon)
  execute_process(COMMAND ${TRIGON} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 120)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(status "${status}" PARENT_SCOPE)
endfunction()

foreach(source "37" "--daily;2027-03-01")
  if(source STREQUAL "37")
    run_trigon(--level-code 37)
  else()
    run_trigon(${source} --level-code)
  endif()
  string(STRIP "${out}" code)
  if(NOT status EQUAL 0 OR NOT code MATCHES "^[A-Za-z0-9_-]+$")
    message(FATAL_ERROR "no code for ${source} (${status}):\n${out}${err}")
  endif()
  run_trigon(--headless --data-dir ${WORK}/data --open ${code} --autoplay)
  if(NOT status EQUAL 0 OR NOT out MATCHES "level code: [0-9]+ tiles, [0-9.]+ s, passed\n"
     OR NOT out MATCHES "autoplay: 1 passed, 0 failed")
    message(FATAL_ERROR "the level of ${code} was not played to its end (${status}):\n${out}${err}")
  endif()
endforeach()

# One character changed (the last one too), cut short, made up, far too long, and codes of the
# right form whose tiles can never cover the board: each refused before the game starts.
string(SUBSTRING "${code}" 1 -1 tail)
string(SUBSTRING "${code}" 0 20 head)
string(LENGTH "${code}" length)
math(EXPR last "${length} - 1")
string(SUBSTRING "${code}" 0 ${last} allButLast)
string(SUBSTRING "${code}" ${last} 1 lastChar)
if(lastChar STREQUAL "_")
  set(typo "${allButLast}-")
else()
  set(typo "${allButLast}_")
endif()
string(REPEAT "A" 3000 long)
set(straights "AQP8PwD8PwD8PwAMAQ4CDgMOBA4FDgYOBw4IDgEOAg4DDgQOAiM8Sj4")
set(eights "AQX__wH__wH__wH__wH__wELIR8OMh8OIx8ONB8OJR8ONh8OJx8OOB8OIR8OMh8OAR8ANwcPlw")
foreach(case "B${tail}|is damaged" "${typo}|is damaged" "${head}|is damaged"
             "not-a-code!|characters or a length" "${long}|too long"
             "${straights}|cannot be won" "https://trigon.example/#${eights}|cannot be won")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 bad)
  list(GET parts 1 says)
  run_trigon(--headless --open "${bad}")
  if(NOT status EQUAL 2 OR NOT err MATCHES "^trigon: --open: the level code [^\n]*${says}")
    message(FATAL_ERROR
            "trigon --open ${bad} exited ${status}, expected 2 and '${says}':\n${out}${err}")
  endif()
endforeach()

# --level and --level-code look in the tables in use: this folder's level 2 has a board but no
# tiles yet (the authoring scene may open it to record them, the game may not), and no level 3.
file(WRITE ${WORK}/tables/Levels.json
     [=[{"1":[[-2,-1,0,1],[-1,0,1,2,3]],"2":[[-2,-1,0,1],[-1,0,1,2,3]]}]=])
file(WRITE ${WORK}/tables/SolutionData.json [=[[{"levelNo":1,"Tiles":[
  {"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2],[1]]},
  {"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0,1,2]]}]}]]=])
foreach(case "0|--level|1" "2|--level|2" "0|--level|2|--author" "2|--level|3|--author"
             "2|--level-code|2" "2|--level-code|3")
  string(REPLACE "|" ";" args "${case}")
  list(POP_FRONT args expected)
  list(GET args 0 option)
  run_trigon(--headless --data-dir ${WORK}/data --resources ${WORK}/tables --frames 2 ${args})
  if(NOT status EQUAL expected
     OR (expected EQUAL 2 AND NOT err MATCHES
         "^trigon: ${option}: there is no level [0-9]+ in the tables in use\n"))
    message(FATAL_ERROR
            "trigon --resources ${args} exited ${status}, expected ${expected}:\n${out}${err}")
  endif()
endforeach()

foreach(case "--level-code|101" "--level-code" "--level-code|3|--daily" "--level|101")
  string(REPLACE "|" ";" args "${case}")
  run_trigon(${args})
  list(GET args 0 option)
  if(NOT status EQUAL 2 OR NOT err MATCHES "^trigon: ${option}")
    message(FATAL_ERROR "trigon ${args} exited ${status}, expected 2:\n${out}${err}")
  endif()
endforeach()
