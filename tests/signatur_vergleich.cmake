# Plays the signature's games and compares their line with the checked-in one.
execute_process(COMMAND ${PROGRAMM} OUTPUT_VARIABLE ist RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
file(READ ${ERWARTET} soll)
string(STRIP "${soll}" soll)
if(NOT status EQUAL 0 OR NOT ist STREQUAL soll)
  message("erwartet: ${soll}\nerhalten: ${ist} (Status ${status})\n"
          "Das Verhalten der Regeln oder der Computerspieler hat sich geändert. Ist das gewollt, im selben Commit "
          "tests/signatur.erwartet mit `make signatur-erneuern` erneuern.\n"
          "The behaviour of the rules or of the computer players changed. If that is intended, update "
          "tests/signatur.erwartet in the same commit with `make signatur-erneuern`.\n"
          "Eine Partie ansehen / one game's transcript: kaufrado-signatur --partie N (N = 0..199)")
  message(FATAL_ERROR "Signatur weicht ab / signature differs")
endif()
