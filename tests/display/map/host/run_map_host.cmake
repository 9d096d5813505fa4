# Runs a host script over the demonstration world at one gauge size and compares its output with
# the golden file:
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DWRITER=scenery_writer -DSCRIPT=<script>
#         -DTAG=x1|x4 [-DFPLS=<fpls.dat to place in the database folder>]
#         -DGOLDEN=<expected output> -DOUT=<folder for the pictures> -P run_map_host.cmake
# In the script @SIZE@ becomes the gauge size (empty: its design size; x4: 1764 568), @TAG@ the
# tag, and @PIXELS@ the pixels command at design size (a comment at four times: its rectangle is
# in design pixels).
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
set(name ${name}_${TAG})
set(root ${OUT}/${name}.root)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${WRITER} --demo-world ${root} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenery writer failed: ${err}")
endif()
if(FPLS)
  file(MAKE_DIRECTORY ${root}/QXD_ORVANT)
  configure_file(${FPLS} ${root}/QXD_ORVANT/fpls.dat COPYONLY)
endif()
if(TAG STREQUAL "x4")
  set(size "1764 568")
  set(pixels "# pixels")
else()
  set(size "")
  set(pixels "pixels")
endif()
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
string(REPLACE "@OUT@" "${OUT}" text "${text}")
string(REPLACE "@SIZE@" "${size}" text "${text}")
string(REPLACE "@TAG@" "${TAG}" text "${text}")
string(REPLACE "@PIXELS@" "${pixels}" text "${text}")
set(script ${OUT}/${name}.run.host)
file(WRITE ${script} "${text}")
execute_process(COMMAND ${HOST} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
file(WRITE ${OUT}/${name}.actual.out "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${GOLDEN}; actual output in ${OUT}/${name}.actual.out")
endif()
