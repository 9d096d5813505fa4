# GoogleTest for the Windows cross build: Debian packages it only for the build machine, so the
# x86_64 build compiles it from its packaged sources. Provides the same imported names as
# find_package(GTest): GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main.
set(ORV_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
if(NOT EXISTS ${ORV_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${ORV_GTEST_SOURCE_DIR} (package googletest)")
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # the win32-threads compilers have no pthreads
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ORV_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# The win32-threads compilers have no std::mutex, on which GoogleTest builds its Notification
# helper; a replacement is forced in and GoogleTest told that it is there.
target_compile_definitions(gtest PUBLIC GTEST_HAS_NOTIFICATION_=1)
target_compile_options(gtest PUBLIC -include ${CMAKE_CURRENT_LIST_DIR}/mingw_gtest_notification.h)
foreach(lib gtest gtest_main gmock gmock_main)
  if(TARGET ${lib} AND NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()
