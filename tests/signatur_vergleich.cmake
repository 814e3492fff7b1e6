# Plays the signature's games and compares their lines (the classic games, then those with strong computers)
# with the checked-in ones.
execute_process(COMMAND ${PROGRAMM} OUTPUT_VARIABLE ist RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
file(READ ${ERWARTET} soll)
string(STRIP "${soll}" soll)
if(NOT status EQUAL 0 OR NOT ist STREQUAL soll)
  # Name the lines that differ, so that one sees at once whether only the strong games changed.
  string(REPLACE "\n" ";" istZeilen "${ist}")
  string(REPLACE "\n" ";" sollZeilen "${soll}")
  list(LENGTH istZeilen istAnzahl)
  list(LENGTH sollZeilen sollAnzahl)
  set(letzte ${istAnzahl})
  if(sollAnzahl GREATER letzte)
    set(letzte ${sollAnzahl})
  endif()
  math(EXPR letzte "${letzte} - 1")
  set(abweichend "")
  foreach(i RANGE ${letzte})
    set(a "")
    set(b "")
    if(i LESS istAnzahl)
      list(GET istZeilen ${i} a)
    endif()
    if(i LESS sollAnzahl)
      list(GET sollZeilen ${i} b)
    endif()
    if(NOT a STREQUAL b)
      math(EXPR nummer "${i} + 1")
      string(APPEND abweichend " ${nummer}")
    endif()
  endforeach()
  message("erwartet:\n${soll}\nerhalten:\n${ist}\n(Status ${status}; abweichende Zeilen:${abweichend})\n"
          "Das Verhalten der Regeln oder der Computerspieler hat sich geändert. Ist das gewollt, im selben Commit "
          "tests/signatur.erwartet mit `make signatur-erneuern` erneuern.\n"
          "The behaviour of the rules or of the computer players changed. If that is intended, update "
          "tests/signatur.erwartet in the same commit with `make signatur-erneuern`.\n"
          "Eine Partie ansehen / one game's transcript: kaufrado-signatur --partie N "
          "(N = 0..199 klassisch / classic, 200..207 mit starken Computern / with strong computers)")
  message(FATAL_ERROR "Signatur weicht ab / signature differs")
endif()
