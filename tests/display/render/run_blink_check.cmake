# Runs simhost on the blink script at one gauge scale and checks its two pictures:
#   cmake -DHOST=simhost -DMODULE=orvant.gau -DCHECK=blink_png_check -DSCALE=1|4
#         -DSCRIPT=self_test_blink.host -DWORK=<folder> -P run_blink_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/sim)
if(SCALE EQUAL 1)
  set(SIZE "")
else()
  math(EXPR width "441 * ${SCALE}")
  math(EXPR height "142 * ${SCALE}")
  set(SIZE "${width} ${height}")
endif()
file(READ ${SCRIPT} text)
string(REPLACE "%SIM%" "${WORK}/sim" text "${text}")
string(REPLACE "%ORVANT%" "${MODULE}" text "${text}")
string(REPLACE "%SIZE%" "${SIZE}" text "${text}")
string(REPLACE "%OUT%" "${WORK}" text "${text}")
file(WRITE ${WORK}/script.host "${text}")
execute_process(COMMAND ${HOST} ${WORK}/script.host WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/script.out "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "simhost exit status ${status}\n${out}\n${err}")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/self_test_a.png ${WORK}/self_test_b.png
                        ${WORK}/script.out ${SCALE}
                RESULT_VARIABLE status OUTPUT_VARIABLE check_out ERROR_VARIABLE check_err)
message("${check_out}${check_err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the two pictures do not differ exactly in the blinking cells\n${out}")
endif()
