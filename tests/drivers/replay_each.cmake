# Script files as arguments: each plays in a window of its own, in one process, and gives
# in FILE.out and FILE.status what it gives alone on standard input. A script that stops at
# a line the driver cannot carry out does not stop the ones after it, and nothing of one
# script's window carries over to the next.
# It runs in WORK, where `tests` leads to the source's tests, as run_scenario.cmake does.
# cmake -DREPLAY=<driver> -DSCENARIOS=<folder> -DWORK=<folder> -DSOURCE=<repository>
#       -P replay_each.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(CREATE_LINK ${SOURCE}/tests ${WORK}/tests SYMBOLIC)
file(GLOB scenarios ${SCENARIOS}/*.txt)
set(files)
foreach(scenario IN LISTS scenarios)
    get_filename_component(name ${scenario} NAME_WE)
    file(COPY ${scenario} DESTINATION ${WORK})
    list(APPEND files ${WORK}/${name}.txt)
    # A script that stops early, between every two.
    file(WRITE ${WORK}/${name}-stops.txt "type sx 2\nclick cmd_skala\nfrobnicate\ndump\n")
    list(APPEND files ${WORK}/${name}-stops.txt)
endforeach()
execute_process(COMMAND ${REPLAY} ${files} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "rotasi-replay exited with ${result}:\n${errors}")
endif()
foreach(scenario IN LISTS scenarios)
    get_filename_component(name ${scenario} NAME_WE)
    file(READ ${WORK}/${name}.txt.out actual)
    file(READ ${SCENARIOS}/${name}.expected expected)
    file(READ ${WORK}/${name}.txt.status status)
    if(NOT status STREQUAL "0\n" OR NOT actual STREQUAL expected)
        message(FATAL_ERROR "${name}: status ${status}, dump:\n${actual}\nexpected:\n${expected}")
    endif()
    file(READ ${WORK}/${name}-stops.txt.out actual)
    file(READ ${WORK}/${name}-stops.txt.status status)
    if(NOT actual STREQUAL "" OR NOT status MATCHES "^2\nrotasi-replay: unknown command: frobnicate\n$")
        message(FATAL_ERROR "${name}-stops: status ${status}, output '${actual}'")
    endif()
endforeach()
