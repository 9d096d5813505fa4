# Runs a host script over a database built from navigation data:
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DTOOL=orvant-navdata -DDATA=<navdata folder>
#         -DSCRIPT=<script> -DGOLDEN=<expected output> -P run_navdata_host.cmake
# A fresh simulator folder gets its database from the tool; the files carry the real date of the
# run, so the script sets the computer's clock to this month (@THIS_MONTH@, YYYY-MM).
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root})
execute_process(COMMAND ${TOOL} --from ${DATA} --to ${root}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orvant-navdata failed (${status}): ${err}")
endif()
if(DEFINED FPLS AND NOT FPLS STREQUAL "")
  file(COPY_FILE ${FPLS} ${root}/QXD_ORVANT/fpls.dat)
endif()
string(TIMESTAMP month "%Y-%m")
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
string(REPLACE "@THIS_MONTH@" "${month}" text "${text}")
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.run.host)
file(WRITE ${script} "${text}")
execute_process(COMMAND ${HOST} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out "${out}")
  message(FATAL_ERROR "output differs from ${GOLDEN}; actual output in "
                      "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out:\n${out}")
endif()
