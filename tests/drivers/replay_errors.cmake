# A script line the replay driver cannot carry out ends it with status 2 and a message on
# standard error, before anything is printed; a valid line runs.
# cmake -DREPLAY=<driver> -P replay_errors.cmake
set(bad_lines
    "move 8700 427"      # between two pixels
    "move -7 15"
    "move 15 1e3"
    "move x 15"
    "move 15"
    "type nobox 2"
    "link frob"
    "qr no-link-made.png"  # no link, so no code
    "page ftp://example.sch.id/"
    "page https://example.sch.id/?target=1"
    "frobnicate")
foreach(line IN LISTS bad_lines)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E echo "${line}"
        COMMAND ${REPLAY}
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        RESULT_VARIABLE result)
    if(NOT result EQUAL 2 OR NOT err MATCHES "rotasi-replay: " OR NOT out STREQUAL "")
        message(FATAL_ERROR "'${line}' gave status ${result}, output '${out}', errors '${err}'")
    endif()
endforeach()

foreach(line "move -15 -30" "move 0 0" "type sx ١٢‏")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E echo "${line}"
        COMMAND ${REPLAY}
        ERROR_VARIABLE err
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "'${line}' gave status ${result}: ${err}")
    endif()
endforeach()
