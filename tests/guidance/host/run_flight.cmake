# Runs a host script that flies over the demonstration world:
#   cmake -DHOST=simhost -DORVANT=orvant.gau -DNAVBRIDGE=navbridge.gau -DWRITER=scenery_writer
#         -DSCRIPT=<script>
#         [-DFPLS=<fpls.dat to place in the database folder>]
#         [-DUSERS=<users.dat to place in the database folder>]
#         [-DWINDOWS_BUILD=<Windows build folder> -DEMULATOR=<wine_env.sh or wine32_env.sh>
#          -DHOST_ARGS=<simhost options> -DTAG=<name>]
#         [-DSAVED=<file of the database folder to print after the run>...]
#         -DGOLDEN=<expected output> -P run_flight.cmake
# The simulator folder is written afresh by the native scenery writer (the first power-up builds
# the database), the flight plans and user waypoints placed beside the database, and the script's
# output compared with the golden file. With WINDOWS_BUILD the script runs through that build's
# simhost.exe and its own orvant.gau and navbridge.gau under wine (HOST, ORVANT and NAVBRIDGE are
# then found there), against the same golden output; without a simhost.exe there the test prints
# "no Windows build: skipped". With SAVED, each named file of the database folder is appended to
# the output after the script's own ("== NAME" and its lines), so the files the run wrote are
# compared too.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${SCRIPT} NAME_WE)
if(TAG)
  set(name ${name}_${TAG})
endif()
set(command "")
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
set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
file(REMOVE_RECURSE ${root})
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
file(READ ${SCRIPT} text)
string(REPLACE "@ROOT@" "${root}" text "${text}")
string(REPLACE "@ORVANT@" "${ORVANT}" text "${text}")
string(REPLACE "@NAVBRIDGE@" "${NAVBRIDGE}" text "${text}")
set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.run.host)
file(WRITE ${script} "${text}")
execute_process(COMMAND ${command} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(SAVED)
  string(REPLACE "|" ";" SAVED "${SAVED}")
  foreach(file ${SAVED})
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
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${GOLDEN}; actual output in "
                      "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.out")
endif()
