# Runs one host script of the database screens in a simulator folder made for it:
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DWRITER=scenery_writer -DWORLD=<description>
#         -DSCRIPT=<script> -DGOLDEN=<expected output> -P run_host_case.cmake
# The folder is emptied and the world written into it before the run. The database files get
# the real date of the run as their last write, so the scripts set the computer's clock to the
# run's month: @THIS_MONTH@ / @NEXT_MONTH@ (YYYY-MM) in the script, @TODAY@ / @NEXT_FIRST@
# ("14 MAR 26" / "01 APR 26", the dates the screens show) in the golden output.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root})

file(READ ${WORLD} world)
string(REPLACE "@ROOT@" "${root}" world "${world}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.world "${world}")
execute_process(COMMAND ${WRITER} ${CMAKE_CURRENT_BINARY_DIR}/${name}.world ${root}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenery writer failed: ${err}")
endif()

string(TIMESTAMP year "%Y")
string(TIMESTAMP month "%m")
math(EXPR m "${month}")
math(EXPR next_m "${m} % 12 + 1")
set(next_year ${year})
if(m EQUAL 12)
  math(EXPR next_year "${year} + 1")
endif()
set(next_pad ${next_m})
if(next_m LESS 10)
  set(next_pad "0${next_m}")
endif()
set(names JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC)
math(EXPR i "${m} - 1")
list(GET names ${i} this_name)
math(EXPR i "${next_m} - 1")
list(GET names ${i} next_name)
string(SUBSTRING "${year}" 2 2 yy)
string(SUBSTRING "${next_year}" 2 2 next_yy)

file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
string(REPLACE "@THIS_MONTH@" "${year}-${month}" text "${text}")
string(REPLACE "@NEXT_MONTH@" "${next_year}-${next_pad}" text "${text}")
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.run.host)
file(WRITE ${script} "${text}")
execute_process(COMMAND ${HOST} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
file(READ ${GOLDEN} expected)
string(REPLACE "@TODAY@" "14 ${this_name} ${yy}" expected "${expected}")
string(REPLACE "@NEXT_FIRST@" "01 ${next_name} ${next_yy}" expected "${expected}")
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out "${out}")
  message(FATAL_ERROR "output differs from ${GOLDEN}; actual output in "
                      "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out:\n${out}")
endif()
# Nothing of a disc cabinet may stay in the simulator's folder.
file(GLOB leftovers ${root}/*.bgl ${root}/readme.txt)
if(leftovers)
  message(FATAL_ERROR "files left in the simulator's folder: ${leftovers}")
endif()
