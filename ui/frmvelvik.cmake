# The game window (a Qt skin over the game flow) and the program velvik itself.

add_library(velvik_venster STATIC frmvelvik.cpp frmvelvik.h)
target_include_directories(velvik_venster PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velvik_venster PUBLIC velvik_spel velvik_beeld Qt6::Widgets)

add_executable(velvik main.cpp)
target_link_libraries(velvik PRIVATE velvik_venster velvik_schermen velvik_sound)
# The program finds Beeld/ and Geluid/ beside itself, where the build tree copies them.
set_target_properties(velvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELVIK_PROGRAMMAMAP})

include(GNUInstallDirs)
if(DEFINED VELVIK_INSTALLMAP)
  # Installed beside its Beeld/ and Geluid/; bin/velvik is a relative link to it, through which
  # the game still finds its own folder.
  install(TARGETS velvik RUNTIME DESTINATION ${VELVIK_INSTALLMAP})
  file(RELATIVE_PATH velvik_link_doel /${CMAKE_INSTALL_BINDIR} /${VELVIK_INSTALLMAP}/velvik)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK \"${velvik_link_doel}\" \"\${bin}/velvik\" SYMBOLIC)
    message(STATUS \"Link: \${bin}/velvik -> ${velvik_link_doel}\")
  ")
else()
  install(TARGETS velvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
