# The side screens around the game window (intro, help, rules, about, closing) and the
# navigation between them. Included by ui/CMakeLists.txt when the GUI is built.

find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(velvik_schermen STATIC
  ${CMAKE_CURRENT_LIST_DIR}/zijscherm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmintro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmhelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmregels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmgebruik.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmeinde.cpp
  ${CMAKE_CURRENT_LIST_DIR}/schermen.cpp
)
set_target_properties(velvik_schermen PROPERTIES AUTOMOC ON)
target_include_directories(velvik_schermen PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(velvik_schermen PUBLIC Qt6::Widgets velvik_beeld)

# A viewer that opens one side screen on its own, for looking at it under Xvfb; built on
# request (target schermkijker), never installed. It sits beside the game to find Beeld/.
add_executable(schermkijker EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_LIST_DIR}/../tools/schermkijker/schermkijker.cpp)
target_link_libraries(schermkijker PRIVATE velvik_schermen)
set_target_properties(schermkijker PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELVIK_PROGRAMMAMAP})
