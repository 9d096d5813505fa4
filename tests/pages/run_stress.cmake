# Runs the pages' stress script over a freshly written demonstration world, RUNS times:
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DWRITER=scenery_writer -DSCRIPT=<script>
#         -DFPLS=<fpls.dat for the database folder> -DGOLDEN=<expected output> -DWORK=<folder>
#         [-DRUNS=n] -P run_stress.cmake
# Every run must print the golden bytes, and none may name an off-screen write or a cursor out
# of step with its window (the navigator's state line names them once they happen).
cmake_minimum_required(VERSION 3.25)
if(NOT RUNS)
  set(RUNS 1)
endif()
get_filename_component(name ${SCRIPT} NAME_WE)
set(root ${WORK}/${name}.root)
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
set(script ${WORK}/${name}.run.host)
file(WRITE ${script} "${text}")
file(READ ${GOLDEN} expected)
foreach(run RANGE 1 ${RUNS})
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND ${WRITER} --demo-world ${root} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scenery writer failed: ${err}")
  endif()
  file(MAKE_DIRECTORY ${root}/QXD_ORVANT)
  configure_file(${FPLS} ${root}/QXD_ORVANT/fpls.dat COPYONLY)
  execute_process(COMMAND ${HOST} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  file(WRITE ${WORK}/${name}.actual.out "${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit status ${status}\n${err}")
  endif()
  if(out MATCHES "off-screen writes|cursor out of step")
    message(FATAL_ERROR "run ${run}: the navigator reports a page fault; see ${WORK}/${name}.actual.out")
  endif()
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "run ${run}: output differs from ${GOLDEN}; actual output in "
                        "${WORK}/${name}.actual.out")
  endif()
endforeach()
