# velvik-analyse puzzels prints one line per puzzle, "<nr> | <position> | <solution> |
# <themes> | <rating>", numbered from 1, from the file beside the game, which it checks with
# the search; a broken file is refused with exit code 2 and a message that names its line. The
# ladder against model solvers of strength 800, 1200 and 1600 ends at 15..17 of the last 20.
#   cmake -DANALYSE=<velvik-analyse> -DMAP=<scratch folder> -P analyse_puzzels.cmake
execute_process(COMMAND ${ANALYSE} puzzels OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velvik-analyse puzzels ended with ${rc}: ${fout}")
endif()
string(REGEX REPLACE "\n$" "" uit "${uit}")
string(REPLACE "\n" ";" regels "${uit}")
list(LENGTH regels aantal)
if(aantal LESS 500)
  message(FATAL_ERROR "only ${aantal} puzzles")
endif()
set(nr 0)
set(zet "[0-9]+(,[0-9]+)+")
set(thema "(offer|meerslag|dam|blokkeren|eindspel|winst)")
foreach(regel IN LISTS regels)
  math(EXPR nr "${nr} + 1")
  if(NOT regel MATCHES "^${nr} \\| 1:[0-9D,]*:[0-9D,]* \\| ${zet}( ${zet})* \\| (-|${thema}(,${thema})*) \\| [0-9]+$")
    message(FATAL_ERROR "line ${nr} is not '<nr> | <position> | <solution> | <themes> | <rating>': ${regel}")
  endif()
endforeach()

# Two good first moves: the search check refuses it, naming the line.
file(WRITE ${MAP}/kapot.txt "# twee goede zetten\n"
     "1:75,0,0,0,46,0,0,0,35,26,17,28:0,0,0,0,0,0,0,0,82,62,0,77 | 75,84 | dam | 500\n")
execute_process(COMMAND ${ANALYSE} puzzels ${MAP}/kapot.txt
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT uit STREQUAL "" OR NOT fout MATCHES "regel 2: zet 1 '75,84' is niet de enige goede")
  message(FATAL_ERROR "a broken file gave ${rc}, '${uit}', '${fout}'")
endif()

foreach(sterkte 800 1200 1600)
  execute_process(COMMAND ${ANALYSE} puzzel-ladder ${sterkte} 100 1
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT uit MATCHES "\nladder: ([0-9]+)/20 goed, rating ([0-9]+)\n$")
    message(FATAL_ERROR "puzzel-ladder ${sterkte} gave ${rc}: ${fout}\n${uit}")
  endif()
  set(goed ${CMAKE_MATCH_1})
  if(goed LESS 15 OR goed GREATER 17)
    message(FATAL_ERROR "against a solver of ${sterkte} the ladder ends at ${goed}/20")
  endif()
  string(REGEX MATCHALL "\n[0-9]+ puzzel" pogingen "\n${uit}")
  list(LENGTH pogingen n)
  if(NOT n EQUAL 100)
    message(FATAL_ERROR "puzzel-ladder ${sterkte} 100 printed ${n} attempts")
  endif()
  message(STATUS "ladder ${sterkte}: ${goed}/20, rating ${CMAKE_MATCH_2}")
endforeach()
message(STATUS "velvik-analyse puzzels: ${aantal} puzzles")
