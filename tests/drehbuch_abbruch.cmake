# A run that stops with FEHLER ends as a crash does: the exit status drehbuch.md names, and the autosave
# stays. Cases: a rule broken after a command (status 1), an input the script did not queue (status 2).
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
  # What the store then holds (the state after the purchase, without the broken rule) the core's test
  # SicherungTest.GebrocheneRegelUeberschreibtNichts checks.
  if(NOT EXISTS ${ordner}/Kaufrado.spiel.db)
    message(FATAL_ERROR "${fall}: Kaufrado.spiel.db ist nach FEHLER entfernt")
  endif()
endforeach()
