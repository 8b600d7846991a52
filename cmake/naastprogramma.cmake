# Data files the game and velvik-analyse read at run time from a folder beside themselves:
# velvik_naast_programma(<target> <folder> <file>...) copies the files (named from the calling
# folder) into <folder>/ next to the program in the build tree, and installs them next to it.
function(velvik_naast_programma doelwit map)
  set(gekopieerd)
  foreach(bestand IN LISTS ARGN)
    set(bron ${CMAKE_CURRENT_SOURCE_DIR}/${bestand})
    set(doel ${VELVIK_PROGRAMMAMAP}/${map}/${bestand})
    add_custom_command(
      OUTPUT ${doel}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VELVIK_PROGRAMMAMAP}/${map}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${bron} ${doel}
      DEPENDS ${bron}
      COMMENT "${map}/${bestand} naast het programma"
      VERBATIM)
    list(APPEND gekopieerd ${doel})
    install(FILES ${bron} DESTINATION ${VELVIK_INSTALLMAP}/${map})
  endforeach()
  add_custom_target(${doelwit} ALL DEPENDS ${gekopieerd})
endfunction()
