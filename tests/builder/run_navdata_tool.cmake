# Runs orvant-navdata once and checks its exit status and what it says.
#   TOOL  the program; FROM, TO its folders (TO is made fresh under the build folder when it is
#   "fresh"); RC the expected exit status; TEXT a regular expression its output must match;
#   EMULATOR (optional) the program that runs it (wine for the Windows builds).
if(TO STREQUAL "fresh")
  set(TO ${CMAKE_CURRENT_BINARY_DIR}/navdata_tool_sim_${RC})
  file(REMOVE_RECURSE ${TO})
  file(MAKE_DIRECTORY ${TO})
endif()
if(FROM STREQUAL "empty")
  set(FROM ${CMAKE_CURRENT_BINARY_DIR}/navdata_tool_empty)
  file(REMOVE_RECURSE ${FROM})
  file(MAKE_DIRECTORY ${FROM})
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} --from ${FROM} --to ${TO}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${RC}\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${TEXT}")
  message(FATAL_ERROR "output does not match '${TEXT}':\n${out}\n${err}")
endif()
message("${out}${err}")
