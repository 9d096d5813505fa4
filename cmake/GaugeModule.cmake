# orv_gauge_module(NAME SOURCES...): a gauge module as the simulator loads it — a shared library
# named NAME.gau exporting ImportTable, Linkage and PlatformAttachHost (the host's clock hook),
# with its own copy of the platform layer. On Windows the bitmap resources come from NAME.rc;
# elsewhere from a generated table that the posix backend reads (see platform/posix/modules.cpp).
function(orv_gauge_module name)
  add_library(${name} SHARED ${ARGN} ${PROJECT_SOURCE_DIR}/platform/common/attach_export.cpp)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".gau")
  target_link_libraries(${name} PRIVATE platform sdk)
  if(WIN32)
    target_link_options(${name} PRIVATE -Wl,--kill-at)
  else()
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
  endif()
endfunction()
