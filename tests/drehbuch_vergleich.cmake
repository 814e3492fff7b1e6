# Plays one script in a fresh working directory and compares its transcript with the expected one, line by line.
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
get_filename_component(ordner ${SKRIPT} DIRECTORY)
get_filename_component(name ${SKRIPT} NAME_WE)
execute_process(COMMAND ${RUNNER} ${SKRIPT} WORKING_DIRECTORY ${ARBEIT}
                OUTPUT_VARIABLE ist RESULT_VARIABLE status)
file(READ ${ordner}/${name}.erwartet soll)
file(WRITE ${ARBEIT}/transkript.txt "${ist}")
if(NOT ist STREQUAL soll)
  execute_process(COMMAND diff -u ${ordner}/${name}.erwartet ${ARBEIT}/transkript.txt)
  message(FATAL_ERROR "Transkript weicht ab (Status ${status})")
endif()
