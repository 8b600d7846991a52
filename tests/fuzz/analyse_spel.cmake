# velvik-analyse takes a saved game as its position through the game's reader, and refuses
# (exit code 2, a message on stderr, nothing on stdout) what the game refuses.
#   cmake -DLUS=... -DANALYSE=... -DMAP=... -P analyse_spel.cmake

function(verwacht beschrijving rc_verwacht uit_verwacht fout_patroon)
  execute_process(COMMAND ${ANALYSE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT rc EQUAL rc_verwacht OR NOT uit STREQUAL uit_verwacht OR NOT fout MATCHES "${fout_patroon}")
    message(FATAL_ERROR "${beschrijving}: exit ${rc}, stdout '${uit}', stderr '${fout}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${MAP})
execute_process(COMMAND ${LUS} --korpus ${MAP} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "seed games could not be written")
endif()

# The first seed game is the initial position: seven moves.
verwacht("saved initial position" 0 "1 7\n" "" perft 1 ${MAP}/zaad0.dam)

file(WRITE ${MAP}/kort.dam "tien bytes")
verwacht("short file" 2 "" "kort.dam.* kan niet geopend worden: het bestand is te kort" zetten ${MAP}/kort.dam)

string(REPEAT "x" 159 onzin)
file(WRITE ${MAP}/onzin.dam "${onzin}")
verwacht("garbage file" 2 "" "stelling op het bord is ongeldig" perft 2 ${MAP}/onzin.dam)

verwacht("missing file" 2 "" "bestaat niet" zetten ${MAP}/ontbreekt.dam)
verwacht("folder" 2 "" "map" zetten ${MAP})
# A text with the position's colons stays a position text when it names no file.
verwacht("bad position text" 2 "" "kant aan zet is 1 of 2" zetten 3:33:44)
