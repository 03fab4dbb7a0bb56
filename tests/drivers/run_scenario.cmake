# Plays one scenario through rotasi-replay and compares its output with the expected dump.
# It runs in a folder of its own (WORK), where `tests` leads to the source's tests: a
# scenario names a file as from the repository's root (overview tests/data/overview/...)
# and writes what it writes (qr FILE) beside it, never into the source.
# cmake -DREPLAY=<driver> -DSCENARIO=<file.txt> -DEXPECTED=<file.expected> -DWORK=<folder>
#       -DSOURCE=<repository> -P run_scenario.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(CREATE_LINK ${SOURCE}/tests ${WORK}/tests SYMBOLIC)
execute_process(
    COMMAND ${REPLAY}
    INPUT_FILE ${SCENARIO}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "rotasi-replay exited with ${result}:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "unexpected dump for ${SCENARIO}:\n${actual}\nexpected:\n${expected}")
endif()
