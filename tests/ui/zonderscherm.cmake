# Started without a screen (none named, or one named that cannot be reached) the game ends at
# once with exit code 1 and one short Dutch line on stderr, instead of the toolkit's abort.
#   cmake -DPROGRAMMA=<velvik> -P zonderscherm.cmake
string(RANDOM LENGTH 8 ALPHABET 0123456789abcdef naam)
set(gevallen
    "geen|--unset=DISPLAY,--unset=WAYLAND_DISPLAY,--unset=QT_QPA_PLATFORM|geen scherm gevonden"
    "geen-x|--unset=DISPLAY,--unset=WAYLAND_DISPLAY,QT_QPA_PLATFORM=xcb|geen scherm gevonden"
    "onbereikbaar|--unset=WAYLAND_DISPLAY,QT_QPA_PLATFORM=xcb,DISPLAY=:4711|kan niet bereikt worden")
foreach(geval IN LISTS gevallen)
  # title | environment, comma-separated | what the line must say
  string(REPLACE "|" ";" delen "${geval}")
  list(GET delen 0 titel)
  list(GET delen 1 omgeving)
  list(GET delen 2 reden)
  string(REPLACE "," ";" omgeving "${omgeving}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=/nonexistent/velvik-${naam}
                          ${omgeving} ${PROGRAMMA}
                  RESULT_VARIABLE code ERROR_VARIABLE fout OUTPUT_QUIET TIMEOUT 60)
  if(NOT code STREQUAL "1")
    message(FATAL_ERROR "${titel}: exit code ${code}, expected 1; stderr:\n${fout}")
  endif()
  string(REGEX MATCHALL "\n" regeleinden "${fout}")
  list(LENGTH regeleinden regels)
  string(FIND "${fout}" "Velvik heeft een beeldscherm nodig: " begin)
  string(FIND "${fout}" "${reden}" plek)
  if(NOT regels EQUAL 1 OR NOT begin EQUAL 0 OR plek LESS 0)
    message(FATAL_ERROR "${titel}: expected one Dutch line on stderr, got:\n${fout}")
  endif()
  message(STATUS "${titel}: ${fout}")
endforeach()
