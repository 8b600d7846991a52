# velvik-analyse lessen prints one line per lesson, "<nr> | <position> | <moves> | <title>",
# numbered from 1, from the file beside the game; a malformed file is refused with exit code 2
# and a message that names its line.
#   cmake -DANALYSE=<velvik-analyse> -DMAP=<scratch folder> -P analyse_lessen.cmake
execute_process(COMMAND ${ANALYSE} lessen OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velvik-analyse lessen ended with ${rc}: ${fout}")
endif()
string(REGEX REPLACE "\n$" "" uit "${uit}")
string(REPLACE "\n" ";" regels "${uit}")
list(LENGTH regels aantal)
if(aantal LESS 12)
  message(FATAL_ERROR "only ${aantal} lessons:\n${uit}")
endif()
set(nr 0)
foreach(regel IN LISTS regels)
  math(EXPR nr "${nr} + 1")
  set(zet "[0-9]+(,[0-9]+)+")
  if(NOT regel MATCHES "^${nr} \\| 1:[0-9D,]*:[0-9D,]* \\| ${zet}( ${zet})* \\| [^|]+$")
    message(FATAL_ERROR "line ${nr} is not '<nr> | <position> | <moves> | <title>': ${regel}")
  endif()
endforeach()
list(GET regels 0 eerste)
if(NOT eerste STREQUAL "1 | 1:35:88 | 35,46 | Een schijf zetten")
  message(FATAL_ERROR "the first lesson reads: ${eerste}")
endif()
# A lesson with an answer lists both sides' moves.
if(NOT uit MATCHES "\\| 33,55,44 79,68 57,79,68 \\| Alles slaan")
  message(FATAL_ERROR "the lesson 'Alles slaan' lacks its answer:\n${uit}")
endif()

file(WRITE ${MAP}/kapot.txt "les: Kapot\nstelling: 1:35:88\nopdracht: x\ntip: y\ndoel: zet\nzetten: 35,57\n")
execute_process(COMMAND ${ANALYSE} lessen ${MAP}/kapot.txt
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT uit STREQUAL "" OR NOT fout MATCHES "regel 6: zet 1 '35,57' mag niet")
  message(FATAL_ERROR "a broken file gave ${rc}, '${uit}', '${fout}'")
endif()
message(STATUS "velvik-analyse lessen: ${aantal} lessons")
