# Makes a student's link through the driver as the log's Send steps makes it, with the
# page's address, writes its QR code as the log shows it, and reads the picture back with a
# real decoder: it must give the whole link, the address and the query the driver printed.
# cmake -DREPLAY=<driver> -DZBARIMG=<zbarimg> -DWORK=<folder> -P qr_decode.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(address "https://example.sch.id/rotasi/")
file(WRITE ${WORK}/script.txt "open ?target=-840,-1320,-840,-240,-1920,-240
page ${address}
type txt_sudut 90
click cmd_rotasi
type txt_h 300
click cmd_cermin_x
click cmd_rotasi
link steps
qr ${WORK}/link.png
")
execute_process(COMMAND ${REPLAY} INPUT_FILE ${WORK}/script.txt
    OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT printed MATCHES "^link ([^\n]+)\n$")
    message(FATAL_ERROR "rotasi-replay exited with ${result}, printing '${printed}': ${errors}")
endif()
set(link "${address}?${CMAKE_MATCH_1}")
execute_process(COMMAND ${ZBARIMG} --raw -q ${WORK}/link.png
    OUTPUT_VARIABLE decoded RESULT_VARIABLE result)
string(STRIP "${decoded}" decoded)
if(NOT result EQUAL 0 OR NOT decoded STREQUAL link)
    message(FATAL_ERROR "zbarimg read '${decoded}' (status ${result}), not '${link}'")
endif()
message(STATUS "decoded ${decoded}")
