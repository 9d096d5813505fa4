# The runs of a native test through the Windows builds' simhost.exe and modules under wine.
include_guard(GLOBAL)

set(ORV_WIN_HOST_BUILD_DIR "" CACHE PATH
    "an x86_64 Windows build folder whose simhost.exe and modules the host tests compare")

# orv_windows_runs(VAR [X87_24]): sets VAR to the runs, each "tag|build folder|wine starter|
# simhost option": win64 (ORV_WIN_HOST_BUILD_DIR, else ORV_WIN64_BUILD) under wine64, win32
# (ORV_WIN32_BUILD) under 32-bit wine and, with X87_24, win32_x87_24: the i686 modules called at
# 24-bit x87 precision. A run whose build folder is empty is skipped by its test (77).
function(orv_windows_runs var)
  cmake_parse_arguments(PARSE_ARGV 1 RUNS "X87_24" "" "")
  set(win64 "${ORV_WIN64_BUILD}")
  if(ORV_WIN_HOST_BUILD_DIR)
    set(win64 "${ORV_WIN_HOST_BUILD_DIR}")
  endif()
  set(runs "win64|${win64}|wine_env.sh|" "win32|${ORV_WIN32_BUILD}|wine32_env.sh|")
  if(RUNS_X87_24)
    list(APPEND runs "win32_x87_24|${ORV_WIN32_BUILD}|wine32_env.sh|--x87-24")
  endif()
  set(${var} ${runs} PARENT_SCOPE)
endfunction()

# orv_windows_run_parts(RUN): sets run_tag, run_build, run_wine (the starter's path in scripts/)
# and run_option in the caller's scope from one entry of orv_windows_runs.
macro(orv_windows_run_parts run)
  string(REPLACE "|" ";" _orv_run_parts "${run}")
  list(GET _orv_run_parts 0 run_tag)
  list(GET _orv_run_parts 1 run_build)
  list(GET _orv_run_parts 2 run_wine)
  list(GET _orv_run_parts 3 run_option)
  set(run_wine ${PROJECT_SOURCE_DIR}/scripts/${run_wine})
endmacro()
