# Runs a host script that flies over the demonstration world:
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DNAVBRIDGE=navbridge.gau -DWRITER=scenery_writer
#         -DSCRIPT=<script>
#         [-DFPLS=<fpls.dat to place in the database folder>] -DGOLDEN=<expected output>
#         -P run_flight.cmake
# The simulator folder is written afresh (the first power-up builds the database), the flight
# plans placed beside the database, and the script's output compared with the golden file.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${WRITER} --demo-world ${root} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenery writer failed: ${err}")
endif()
if(FPLS)
  file(MAKE_DIRECTORY ${root}/QXD_ORVANT)
  configure_file(${FPLS} ${root}/QXD_ORVANT/fpls.dat COPYONLY)
endif()
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
string(REPLACE "@NAVBRIDGE@" "${NAVBRIDGE}" text "${text}")
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.run.host)
file(WRITE ${script} "${text}")
execute_process(COMMAND ${HOST} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${GOLDEN}; actual output in "
                      "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out")
endif()
