# Runs one simhost script of the link tests and compares its standard output with the golden
# file: cmake -DHOST=... [-DEMULATOR=...] -DSCRIPT=... -DGOLDEN=... "-DMODULES=a.gau|b.gau"
#   -P run_script.cmake
# The modules are copied into a working folder of this script's own (tests run in parallel) so
# that the script loads them by bare name; @ROOT@ in the script stands for a simulator folder
# that is emptied before the run.
get_filename_component(name ${SCRIPT} NAME_WE)
set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
string(REPLACE "|" ";" modules "${MODULES}")
foreach(m ${modules})
  file(COPY ${m} DESTINATION ${work})
endforeach()
set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root})
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.run.host)
file(WRITE ${script} "${text}")
set(command ${HOST} ${script})
if(EMULATOR)
  set(command ${EMULATOR} ${HOST} ${script})
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY ${work}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${out}\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out "${out}")
  message(FATAL_ERROR "standard output differs from ${GOLDEN}; actual output in "
                      "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out:\n${out}\n${err}")
endif()
