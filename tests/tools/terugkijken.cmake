# velvik-analyse terugkijken prints the turning points of one side in a game file, one line
# each, "<move index> | <played> | <better> | <loss in men> | <sentence>"; a game without one
# prints nothing; a file that is not a game is refused with exit code 2 and a Dutch message
# that names its line.
#   cmake -DANALYSE=<velvik-analyse> -DMAP=<scratch folder> -P terugkijken.cmake
# A folder of its own: the tests run side by side and may name their files alike.
file(MAKE_DIRECTORY ${MAP})
function(kijk naam tekst kant)
  file(WRITE ${MAP}/${naam}.txt "${tekst}")
  execute_process(COMMAND ${ANALYSE} terugkijken ${MAP}/${naam}.txt ${kant}
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
  set(uit "${uit}" PARENT_SCOPE)
  set(fout "${fout}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

kijk(fout "start\n33,44\n64,55\n44,53\n" 1)
if(NOT rc EQUAL 0 OR NOT uit MATCHES
   "^3 \\| 44,53 \\| [0-9,]+ \\| 1 \\| Na deze zet kon de computer 1 schijf slaan\\.\n$")
  message(FATAL_ERROR "the game with a lost man gave ${rc}: '${uit}' '${fout}'")
endif()
# The side defaults to 1; the dark side made no mistake here.
kijk(standaard "start\n33,44\n64,55\n44,53\n" "")
if(NOT rc EQUAL 0 OR NOT uit MATCHES "^3 \\| 44,53 \\|")
  message(FATAL_ERROR "without a side: ${rc}: '${uit}' '${fout}'")
endif()
kijk(zwart "start\n33,44\n64,55\n44,53\n" 2)
if(NOT rc EQUAL 0 OR NOT uit STREQUAL "")
  message(FATAL_ERROR "the dark side's review: ${rc}: '${uit}' '${fout}'")
endif()
kijk(schot "1:22,33,35,13,15,17:53,55,82,84,86,88\n33,42\n" 1)
if(NOT uit STREQUAL "1 | 33,42 | 33,44 | 1 | Hier kon je zelf 1 schijf slaan!\n")
  message(FATAL_ERROR "the missed shot: ${rc}: '${uit}' '${fout}'")
endif()

function(weiger naam tekst verwacht)
  kijk(${naam} "${tekst}" 1)
  if(NOT rc EQUAL 2 OR NOT uit STREQUAL "" OR NOT fout MATCHES "${verwacht}")
    message(FATAL_ERROR "${naam}: ${rc}, '${uit}', '${fout}'")
  endif()
endfunction()
weiger(kapot "start\n33,55\n" "regel 2: de zet 33,55 mag hier niet")
weiger(geenzet "start\nc3-d4\n" "regel 2: 'c3-d4' is geen zet")
weiger(leeg "" "er staat geen stelling in")
kijk(kant "start\n" 3)
if(NOT rc EQUAL 2 OR NOT fout MATCHES "de kant is 1 of 2")
  message(FATAL_ERROR "side 3: ${rc}, '${fout}'")
endif()
execute_process(COMMAND ${ANALYSE} terugkijken ${MAP}/bestaatniet.txt
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT fout MATCHES "dat bestand is er niet")
  message(FATAL_ERROR "a missing file: ${rc}, '${fout}'")
endif()
message(STATUS "velvik-analyse terugkijken: turning points and refusals as expected")
