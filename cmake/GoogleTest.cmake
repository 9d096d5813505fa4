# Stands in front of CMake's own GoogleTest module (cmake/ is first on CMAKE_MODULE_PATH): the
# same functions, but in cross builds, whose test programs run under wine64, discovery gets a
# time-out that allows for wine starting up on a loaded machine.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)
if(CMAKE_CROSSCOMPILING)
  function(gtest_discover_tests target)
    _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 300)
  endfunction()
endif()
