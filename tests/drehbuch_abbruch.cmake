# A run that stops with FEHLER ends as a crash does: the exit status drehbuch.md names, and the autosave stays
# with the last sound state, which loads back as a saved game. Fall: a rule broken after a command (status 1),
# an input the script did not queue (status 2).
set(kauf "wuerfel 1 2\ndialog KaufDialog Kaufen\ntaste Leertaste\n")
set(faelle regel fehlt)
set(regel_status 1)
set(regel_skript "${kauf}setze Aufschlag 4 7\nmenue 502\n")
set(fehlt_status 2)
set(fehlt_skript "${kauf}zufall 3\ntaste Leertaste\n")
foreach(fall ${faelle})
  set(ordner ${ARBEIT}/${fall})
  file(REMOVE_RECURSE ${ordner})
  file(MAKE_DIRECTORY ${ordner})
  file(WRITE ${ordner}/skript.txt "${${fall}_skript}")
  execute_process(COMMAND ${RUNNER} skript.txt WORKING_DIRECTORY ${ordner} OUTPUT_VARIABLE ist RESULT_VARIABLE status)
  if(NOT status STREQUAL "${${fall}_status}" OR NOT ist MATCHES "\nFEHLER [^\n]*\n$")
    message(FATAL_ERROR "${fall}: Status «${status}» statt ${${fall}_status}, Mitschrift:\n${ist}")
  endif()
  if(NOT EXISTS ${ordner}/Kaufrado.auto)
    message(FATAL_ERROR "${fall}: Kaufrado.auto ist nach FEHLER entfernt")
  endif()
  # Loaded in a directory of its own (where no autosave asks first): the purchase, without the broken rule.
  file(MAKE_DIRECTORY ${ordner}/laden)
  file(COPY_FILE ${ordner}/Kaufrado.auto ${ordner}/laden/gesichert.ksp)
  file(WRITE ${ordner}/laden/skript.txt "dialog DateiDialog Datei gesichert.ksp\nmenue 101\nzeige\n")
  execute_process(COMMAND ${RUNNER} skript.txt WORKING_DIRECTORY ${ordner}/laden OUTPUT_VARIABLE ist
                  RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT ist MATCHES "\nFELD 4 Besitzer=1 Ausbau=0 Aufschlag=0 "
     OR NOT ist MATCHES "\nSPIELER 1 Taler=28500 [^\n]* Position=4 ")
    message(FATAL_ERROR "${fall}: die Sicherung hält nicht den Stand nach dem Kauf (Status ${status}):\n${ist}")
  endif()
endforeach()
