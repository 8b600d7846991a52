# Writes the site's service worker: sw.js with its placeholders filled in, the list of files it
# keeps with the SHA-256 of each (['@BESTANDEN@']) and a version drawn from the contents of every
# file (@VERSIE@). Files in the site that are not in the list of every file (left from an older
# build) are removed.
#   cmake -DSITE=DIR -DBRON=sw.js -DLIJST=sitebestanden.cmake -P dienstwerker.cmake
# LIJST sets BESTANDEN (every file of the site but sw.js) and BEWAARD (those the worker keeps),
# as paths in the site.
cmake_minimum_required(VERSION 3.25)
include(${LIJST})

file(GLOB_RECURSE aanwezig RELATIVE ${SITE} ${SITE}/*)
foreach(pad IN LISTS aanwezig)
  # A file's compressed forms (.br, .gz) stay with it.
  string(REGEX REPLACE "\\.(br|gz)$" "" bron "${pad}")
  if(NOT bron STREQUAL "sw.js" AND NOT bron IN_LIST BESTANDEN)
    file(REMOVE ${SITE}/${pad})
  endif()
endforeach()

list(SORT BESTANDEN)
set(inhoud "")
foreach(pad IN LISTS BESTANDEN)
  file(SHA256 ${SITE}/${pad} som)
  set(som_${pad} ${som})
  string(APPEND inhoud "${som}  ${pad}\n")
endforeach()
string(SHA256 versie "${inhoud}")
string(SUBSTRING ${versie} 0 16 versie)

# Each file the worker keeps with the SHA-256 of its contents, the page itself first.
list(SORT BEWAARD)
set(json "[[\"./\", \"${som_index.html}\"]")
foreach(pad IN LISTS BEWAARD)
  string(APPEND json ",\n  [\"${pad}\", \"${som_${pad}}\"]")
endforeach()
string(APPEND json "]")

file(READ ${BRON} tekst)
foreach(teken "['@BESTANDEN@']" "@VERSIE@")
  string(FIND "${tekst}" "${teken}" plek)
  if(plek EQUAL -1)
    message(FATAL_ERROR "${BRON}: ${teken} is missing")
  endif()
endforeach()
string(REPLACE "['@BESTANDEN@']" "${json}" tekst "${tekst}")
string(REPLACE "@VERSIE@" "${versie}" tekst "${tekst}")
file(WRITE ${SITE}/sw.js "${tekst}")
