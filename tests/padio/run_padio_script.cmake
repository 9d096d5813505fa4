# Runs one simhost script over the joystick module and compares its standard output:
#   cmake -DHOST=simhost [-DEMULATOR=wine] -DMODULE=padio.gau -DSCRIPT=x.host -DGOLDEN=x.out
#         -P run_padio_script.cmake
# In the script, @PADIO@ stands for the module and @ROOT@ for a simulator folder emptied before
# the run (the module writes its configuration files under it).
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root})
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@PADIO@" "${MODULE}" text "${text}")
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.run.host)
file(WRITE ${script} "${text}")
set(command ${HOST} ${script})
if(EMULATOR)
  set(command ${EMULATOR} ${HOST} ${script})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${out}\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out "${out}")
  message(FATAL_ERROR "standard output differs from ${GOLDEN}; actual output in "
                      "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out:\n${out}\n${err}")
endif()
