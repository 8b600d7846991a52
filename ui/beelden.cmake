# The game's pictures. Included by ui/CMakeLists.txt whatever VELVIK_GUI says: the WMF reader
# has no Qt in it, so its parser is built and tested in the sanitizer build of the core too;
# the Qt side (board pictures, pointer, logo, the metafile player) only with the GUI.

add_library(velvik_wmf STATIC ${CMAKE_CURRENT_LIST_DIR}/wmflezer.cpp)
target_include_directories(velvik_wmf PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)

if(VELVIK_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  # The board pictures, the pointer and the logo are compiled in from beelden.qrc; the picture
  # files of Beeld/ are read at run time (Beeld/CMakeLists.txt puts them beside the program).
  add_library(velvik_beeld STATIC
    ${CMAKE_CURRENT_LIST_DIR}/beelden.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wmfspeler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/beelden.qrc
  )
  set_target_properties(velvik_beeld PROPERTIES AUTORCC ON)
  target_include_directories(velvik_beeld PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(velvik_beeld PUBLIC velvik_wmf Qt6::Gui)
endif()
