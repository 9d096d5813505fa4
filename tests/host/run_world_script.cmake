# Runs a host script over a freshly written demonstration world and compares its output with the
# golden file:
#   cmake -DHOST=simhost -DORVANT=orvant.gau [-DNAVBRIDGE=navbridge.gau] -DWRITER=scenery_writer
#         -DSCRIPT=<script> -DGOLDEN=<expected output>
#         [-DOUT=<work folder: the world, the script as run, its output and pictures>]
#         [-DTAG=<name suffix>] [-DSIZE=<gauge size>] [-DPIXELS=<pixels command>]
#         [-DFPLS=<fpls.dat to place in the database folder>]
#         [-DUSERS=<users.dat to place in the database folder>]
#         [-DSAVED=<file of the database folder to print after the run>|...]
#         [-DWINDOWS_BUILD=<Windows build folder> -DEMULATOR=<wine_env.sh or wine32_env.sh>]
#         [-DHOST_ARGS=<simhost options>] [-DRUNS=<n>]
#         [-DCHECK=<log checker> -DROUTE=<its route name>]
#         -P run_world_script.cmake
# The simulator folder is written afresh by the native scenery writer for every run (the first
# power-up builds the database), with the flight plans and user waypoints placed beside the
# database. In the script @ROOT@, @OUT@, @ORVANT@, @NAVBRIDGE@ and @TAG@ become those values,
# @SIZE@ the gauge size (empty: its design size) and @PIXELS@ the pixels command (default
# "pixels"; "# pixels" leaves it out where its design-pixel rectangle would not fit).
# With WINDOWS_BUILD the script runs through that build's simhost.exe and its own orvant.gau and
# navbridge.gau under wine, against the same golden output; without a simhost.exe there the test
# prints "no Windows build: skipped". With SAVED, each named file of the database folder is
# appended to the output after the script's own ("== NAME" and its lines), so the files the run
# wrote are compared too. Every one of RUNS runs (default 1) must print the golden bytes, and none
# may name an off-screen write or a cursor out of step with its window (the navigator's state line
# names them once they happen). With CHECK, the flight log the script writes to @OUT@/@NAME@.csv
# (@NAME@ is the script's name with the tag) is checked after each run by `CHECK ROUTE <log>`,
# which prints its findings and exits 0 when they hold.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
if(TAG)
  set(name ${name}_${TAG})
endif()
if(NOT OUT)
  set(OUT ${CMAKE_CURRENT_BINARY_DIR})
endif()
if(NOT DEFINED PIXELS)
  set(PIXELS "pixels")
endif()
if(NOT RUNS)
  set(RUNS 1)
endif()
if(DEFINED WINDOWS_BUILD)
  if(NOT WINDOWS_BUILD OR NOT EXISTS ${WINDOWS_BUILD}/host/simhost.exe)
    message("no Windows build: skipped")
    return()
  endif()
  file(GLOB_RECURSE ORVANT ${WINDOWS_BUILD}/orvant/orvant.gau)
  file(GLOB_RECURSE NAVBRIDGE ${WINDOWS_BUILD}/navbridge/navbridge.gau)
  list(GET ORVANT 0 ORVANT)
  list(GET NAVBRIDGE 0 NAVBRIDGE)
  set(command ${EMULATOR} ${WINDOWS_BUILD}/host/simhost.exe)
  # The wine prefix of the Windows build (made once by its own test run or by wine_env.sh).
  set(ENV{WINEPREFIX} ${WINDOWS_BUILD}/wineprefix)
else()
  set(command ${HOST})
endif()
if(HOST_ARGS)
  list(APPEND command ${HOST_ARGS})
endif()
file(MAKE_DIRECTORY ${OUT})
set(root ${OUT}/${name}.root)
set(actual ${OUT}/${name}.actual.out)

file(READ ${SCRIPT} text)
set(flight_log ${OUT}/${name}.csv)
foreach(pair "ROOT|${root}" "NAME|${name}" "OUT|${OUT}" "ORVANT|${ORVANT}" "NAVBRIDGE|${NAVBRIDGE}" "TAG|${TAG}"
             "SIZE|${SIZE}" "PIXELS|${PIXELS}")
  string(FIND "${pair}" "|" bar)
  string(SUBSTRING "${pair}" 0 ${bar} key)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${pair}" ${from} -1 value)
  string(REPLACE "@${key}@" "${value}" text "${text}")
endforeach()
set(script ${OUT}/${name}.run.host)
file(WRITE ${script} "${text}")
file(READ ${GOLDEN} expected)

foreach(run RANGE 1 ${RUNS})
  file(REMOVE_RECURSE ${root})
  file(REMOVE ${flight_log})
  execute_process(COMMAND ${WRITER} --demo-world ${root} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scenery writer failed: ${err}")
  endif()
  if(FPLS OR USERS)
    file(MAKE_DIRECTORY ${root}/QXD_ORVANT)
  endif()
  if(FPLS)
    configure_file(${FPLS} ${root}/QXD_ORVANT/fpls.dat COPYONLY)
  endif()
  if(USERS)
    configure_file(${USERS} ${root}/QXD_ORVANT/users.dat COPYONLY)
  endif()
  execute_process(COMMAND ${command} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(SAVED)
    string(REPLACE "|" ";" saved_files "${SAVED}")
    foreach(file ${saved_files})
      string(APPEND out "== ${file}\n")
      if(EXISTS ${root}/QXD_ORVANT/${file})
        file(READ ${root}/QXD_ORVANT/${file} saved)
        # The private-profile files end their lines with CR LF (on every platform); the golden
        # file holds them as plain lines.
        string(REPLACE "\r\n" "\n" saved "${saved}")
        string(APPEND out "${saved}")
      else()
        string(APPEND out "(absent)\n")
      endif()
    endforeach()
  endif()
  file(WRITE ${actual} "${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit status ${status}\n${err}")
  endif()
  if(out MATCHES "off-screen writes|cursor out of step")
    message(FATAL_ERROR "run ${run}: the navigator reports a page fault; see ${actual}")
  endif()
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "run ${run}: output differs from ${GOLDEN}; actual output in ${actual}")
  endif()
  if(CHECK)
    execute_process(COMMAND ${CHECK} ${ROUTE} ${flight_log} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "run ${run}: the flight log ${flight_log} fails its check (status ${status})")
    endif()
  endif()
endforeach()
