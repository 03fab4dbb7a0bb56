# Plays one scenario through rotasi-replay and compares its output with the expected dump.
# cmake -DREPLAY=<driver> -DSCENARIO=<file.txt> -DEXPECTED=<file.expected> -P run_scenario.cmake
execute_process(
    COMMAND ${REPLAY}
    INPUT_FILE ${SCENARIO}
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
