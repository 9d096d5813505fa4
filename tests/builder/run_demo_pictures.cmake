# Runs the demonstration script (scripts/demo.host) over the demonstration world in a folder of
# its own and checks that each stage up to the first operating screen has a picture of its own:
# none is the one before it again (a picture taken before any virtual time has passed would
# still show the last paint). The last two show the same resting aircraft and may be alike.
# The coupled flight at the end leaves its flight log (a line every 10 s with the published
# cross-track) and the moving map's frames, which change as the aircraft moves.
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DWRITER=scenery_writer -DSCRIPT=demo.host
#         -P run_demo_pictures.cmake
cmake_minimum_required(VERSION 3.25)
set(work ${CMAKE_CURRENT_BINARY_DIR}/demo_pictures)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/frames)
execute_process(COMMAND ${WRITER} --demo-world ${work}/sim RESULT_VARIABLE status
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenery writer failed: ${err}")
endif()
# FPL 0 for the flight, placed as scripts/demo.sh places it.
file(MAKE_DIRECTORY ${work}/sim/QXD_ORVANT)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../../scripts/demo_route_fpls.dat
               ${work}/sim/QXD_ORVANT/fpls.dat COPYONLY)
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

# The flight log: its header, then one line each 10 s of the flight (20 minutes),
# each with the published cross-track; at the end the aircraft is back near the route's last
# waypoint (KTMPF, 55.98 N 37.00 E), not flown on east.
file(STRINGS ${work}/flight.csv log)
list(LENGTH log lines)
list(GET log 0 header)
if(NOT header STREQUAL "time_s,lat,lon,track,gs_kt,xtk_m,ap_hdg" OR lines LESS 120)
  message(FATAL_ERROR "flight.csv: header \"${header}\", ${lines} lines")
endif()
list(GET log -1 last)
if(NOT last MATCHES "^1200\\.[0-9]+,5[56]\\.[0-9]+,3[67]\\.[0-9]+,[0-9.]+,250\\.0,-?[0-9]+\\.[0-9],[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "flight.csv: last line \"${last}\"")
endif()
# The frames: 41 pictures, and the map at the end is not the map at the start.
foreach(n 000 040)
  if(NOT EXISTS ${work}/frames/nav5-${n}.png)
    message(FATAL_ERROR "no frame nav5-${n}.png")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/frames/nav5-000.png
                        ${work}/frames/nav5-040.png RESULT_VARIABLE differs)
if(differs EQUAL 0)
  message(FATAL_ERROR "the last frame is the first one again")
endif()
