# Runs velvik-analyse bench and compares its node count with the fingerprint recorded in
# bench-vingerafdruk.txt. A change that alters what the search does changes the count; such a
# change records the new count in the same commit and says why.
#   cmake -DANALYSE=<velvik-analyse> -DVINGERAFDRUK=<file> -P bench.cmake
execute_process(COMMAND ${ANALYSE} bench OUTPUT_VARIABLE uit RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velvik-analyse bench ended with ${rc}")
endif()
file(STRINGS ${VINGERAFDRUK} verwacht LIMIT_COUNT 1)
string(STRIP "${verwacht}" verwacht)
if(NOT uit MATCHES "bench: ([0-9]+) knopen")
  message(FATAL_ERROR "no bench line in:\n${uit}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL verwacht)
  message(FATAL_ERROR "bench counts ${CMAKE_MATCH_1} knopen, the recorded fingerprint is ${verwacht}")
endif()
message(STATUS "bench: ${CMAKE_MATCH_1} knopen, as recorded")
