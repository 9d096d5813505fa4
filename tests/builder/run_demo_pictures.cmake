# Runs the demonstration script (scripts/demo.host) over the demonstration world in a folder of
# its own and checks that each stage up to the first operating screen has a picture of its own:
# none is the one before it again (a picture taken before any virtual time has passed would
# still show the last paint). The last two show the same resting aircraft and may be alike.
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DWRITER=scenery_writer -DSCRIPT=demo.host
#         -P run_demo_pictures.cmake
cmake_minimum_required(VERSION 3.25)
set(work ${CMAKE_CURRENT_BINARY_DIR}/demo_pictures)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${WRITER} --demo-world ${work}/sim RESULT_VARIABLE status
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenery writer failed: ${err}")
endif()
file(READ ${SCRIPT} text)
string(REPLACE "@SIM@" "${work}/sim" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
string(REPLACE "@OUT@" "${work}" text "${text}")
file(WRITE ${work}/demo.host "${text}")
execute_process(COMMAND ${HOST} ${work}/demo.host RESULT_VARIABLE status OUTPUT_QUIET
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
set(pictures)
foreach(stage 1-warm-up 2-self-test 3-approve 4-database-does-not-exist 5-build-completed
              6-operating-start-up)
  if(NOT EXISTS ${work}/${stage}.png)
    message(FATAL_ERROR "no picture ${stage}.png")
  endif()
  list(APPEND pictures ${work}/${stage}.png)
endforeach()
set(previous "")
foreach(picture ${pictures})
  if(previous)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${previous} ${picture}
                    RESULT_VARIABLE differs)
    if(differs EQUAL 0)
      message(FATAL_ERROR "${picture} is the picture before it again (${previous})")
    endif()
  endif()
  set(previous ${picture})
endforeach()
