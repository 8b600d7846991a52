# Installs the build into DOEL and checks that a player's desktop would find everything.
file(REMOVE_RECURSE ${DOEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BOUW} --prefix ${DOEL}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

# The install folders come from the build's configuration.
foreach(bestand
    ${VELVIK_SPELMAP}/velvik
    ${CMAKE_INSTALL_BINDIR}/velvik-analyse
    ${CMAKE_INSTALL_LIBDIR}/velvik/velvik
    ${CMAKE_INSTALL_LIBDIR}/velvik/Beeld/Pwit.gif
    ${CMAKE_INSTALL_LIBDIR}/velvik/Beeld/Pzwart.gif
    ${CMAKE_INSTALL_LIBDIR}/velvik/Beeld/velvik.wmf
    ${CMAKE_INSTALL_LIBDIR}/velvik/Beeld/clown.gif
    ${CMAKE_INSTALL_LIBDIR}/velvik/Geluid/daysof49.mid
    ${CMAKE_INSTALL_LIBDIR}/velvik/Lessen/lessen.txt
    ${CMAKE_INSTALL_LIBDIR}/velvik/Puzzels/puzzels.txt
    ${CMAKE_INSTALL_DATADIR}/applications/velvik.desktop
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps/velvik.png
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/velvik.svg
    ${CMAKE_INSTALL_DATADIR}/metainfo/nl.vorlak.velvik.metainfo.xml
    ${CMAKE_INSTALL_MANDIR}/man6/velvik.6.gz
    ${CMAKE_INSTALL_MANDIR}/man1/velvik-analyse.1.gz)
  if(NOT EXISTS ${DOEL}/${bestand})
    message(FATAL_ERROR "not installed: ${bestand}")
  endif()
endforeach()

# games/velvik leads to the game in its own folder, where Beeld/ and Geluid/ stand beside it.
file(REAL_PATH ${DOEL}/${VELVIK_SPELMAP}/velvik echt)
file(REAL_PATH ${DOEL}/${CMAKE_INSTALL_LIBDIR}/velvik/velvik verwacht)
if(NOT echt STREQUAL verwacht)
  message(FATAL_ERROR "games/velvik resolves to ${echt}, not ${verwacht}")
endif()

file(READ ${DOEL}/${CMAKE_INSTALL_DATADIR}/applications/velvik.desktop entry)
if(NOT entry MATCHES "Exec=velvik\n" OR NOT entry MATCHES "Icon=velvik\n")
  message(FATAL_ERROR "desktop entry does not start velvik with its icon:\n${entry}")
endif()

execute_process(COMMAND ${DOEL}/${CMAKE_INSTALL_BINDIR}/velvik-analyse zetten start
                OUTPUT_VARIABLE zetten RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT zetten MATCHES "^33,44\n")
  message(FATAL_ERROR "installed velvik-analyse does not run: ${rc} ${zetten}")
endif()
# It finds the lessons in the game's folder.
execute_process(COMMAND ${DOEL}/${CMAKE_INSTALL_BINDIR}/velvik-analyse lessen
                OUTPUT_VARIABLE lessen ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT lessen MATCHES "^1 \\| ")
  message(FATAL_ERROR "installed velvik-analyse finds no lessons: ${rc} ${fout}")
endif()
