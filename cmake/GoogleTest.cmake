# Stands in front of CMake's own GoogleTest module (cmake/ is first on CMAKE_MODULE_PATH): the
# same functions, but in cross builds, whose test programs run under wine, nothing is executed
# at build time: the tests are listed when ctest runs them (PRE_TEST), so a machine that cannot
# run the programs (32-bit ones on some x86_64 machines) still builds the whole tree; and the
# listing gets a time-out that allows for wine starting up on a loaded machine.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)
if(CMAKE_CROSSCOMPILING)
  function(gtest_discover_tests target)
    _gtest_discover_tests(${target} ${ARGN} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300)
  endfunction()
endif()
