# velvik-analyse pdn naar writes a game text file (a position line, one move a line) as PDN;
# pdn van writes the first game (or game N) of a PDN file as such a text; a game the rules
# refuse gives exit code 2, nothing on standard output and the Dutch reason on standard error.
#   cmake -DANALYSE=<velvik-analyse> -DMAP=<scratch folder> -P pdn.cmake
# A folder of its own: the tests run side by side and may name their files alike.
file(MAKE_DIRECTORY ${MAP})
function(analyse)
  execute_process(COMMAND ${ANALYSE} pdn ${ARGN}
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
  set(uit "${uit}" PARENT_SCOPE)
  set(fout "${fout}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

# A game from the start there and back.
set(spel "start\n33,44\n62,53\n44,62,53\n")
file(WRITE ${MAP}/spel.txt "${spel}")
analyse(naar ${MAP}/spel.txt)
if(NOT rc EQUAL 0 OR NOT uit MATCHES "\\[GameType \"26,W,8,8,A0,0\"\\]\n"
   OR NOT uit MATCHES "\n1\\. g3-f4 h6-g5 2\\. f4xh6 \\*\n" OR uit MATCHES "FEN")
  message(FATAL_ERROR "pdn naar: ${rc}: '${uit}' '${fout}'")
endif()
file(WRITE ${MAP}/spel.pdn "${uit}")
analyse(van ${MAP}/spel.pdn)
if(NOT rc EQUAL 0 OR NOT uit STREQUAL "${spel}")
  message(FATAL_ERROR "pdn van: ${rc}: '${uit}' '${fout}'")
endif()

# From a position, won by white: the position goes into FEN, the result is read off the board.
file(WRITE ${MAP}/stand.txt "1:33:44\n33,55,44\n")
analyse(naar ${MAP}/stand.txt)
if(NOT rc EQUAL 0 OR NOT uit MATCHES "\\[SetUp \"1\"\\]\n\\[FEN \"W:W24:B19\"\\]\n"
   OR NOT uit MATCHES "\\[Result \"2-0\"\\]" OR NOT uit MATCHES "\n1\\. g3xe5 2-0\n")
  message(FATAL_ERROR "pdn naar from a position: ${rc}: '${uit}' '${fout}'")
endif()
file(WRITE ${MAP}/stand.pdn "${uit}")
analyse(van ${MAP}/stand.pdn)
if(NOT rc EQUAL 0 OR NOT uit STREQUAL "1:33:44\n33,55,44\n")
  message(FATAL_ERROR "pdn van from a position: ${rc}: '${uit}' '${fout}'")
endif()

# The second game of a file.
file(WRITE ${MAP}/twee.pdn "1. c3-d4 *\n\n[White \"B\"]\n1. a3-b4 f6-g5 *\n")
analyse(van ${MAP}/twee.pdn 2)
if(NOT rc EQUAL 0 OR NOT uit STREQUAL "start\n39,48\n64,53\n")
  message(FATAL_ERROR "pdn van, game 2: ${rc}: '${uit}' '${fout}'")
endif()

function(weiger naam tekst verwacht)
  file(WRITE ${MAP}/${naam}.pdn "${tekst}")
  analyse(van ${MAP}/${naam}.pdn)
  if(NOT rc EQUAL 2 OR NOT uit STREQUAL "" OR NOT fout MATCHES "${verwacht}")
    message(FATAL_ERROR "${naam}: ${rc}, '${uit}', '${fout}'")
  endif()
endfunction()
weiger(verder "[FEN \"W:WK29:B22,4\"]\n1. a1xe5 *\n"
       "zet 1 van wit \\(a1xe5\\) mag niet: een dam landt direct achter het stuk dat hij slaat")
weiger(kort "[FEN \"W:W22:B18,11,17\"]\n1. c3xa5 *\n"
       "zet 1 van wit \\(c3xa5\\) mag niet: je moet de slag nemen die de meeste stukken slaat")
weiger(leeg "" "in dit bestand staat geen partij")
weiger(ander "[GameType \"21\"]\n1. 11-15 *\n" "een ander soort dammen")
analyse(van ${MAP}/twee.pdn 3)
if(NOT rc EQUAL 2 OR NOT fout MATCHES "dit bestand heeft 2 partijen, geen partij 3")
  message(FATAL_ERROR "game 3 of 2: ${rc}, '${fout}'")
endif()
file(WRITE ${MAP}/kapot.txt "start\n33,55\n")
analyse(naar ${MAP}/kapot.txt)
if(NOT rc EQUAL 2 OR NOT fout MATCHES "regel 2: de zet 33,55 mag hier niet")
  message(FATAL_ERROR "pdn naar of a bad game: ${rc}, '${fout}'")
endif()
message(STATUS "velvik-analyse pdn: games written and read, refusals as expected")
