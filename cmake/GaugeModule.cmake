# orv_gauge_module(NAME SOURCES...): a gauge module as the simulator loads it — a shared library
# named NAME.gau exporting ImportTable, Linkage and PlatformAttachHost (the host's clock hook),
# with its own copy of the platform layer. On Windows the bitmap resources come from NAME.rc;
# elsewhere from a generated table that the posix backend reads (see platform/posix/modules.cpp).
set(ORV_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
if(WIN32)
  enable_language(RC)
endif()

function(orv_gauge_module name)
  add_library(${name} SHARED ${ARGN} ${PROJECT_SOURCE_DIR}/platform/common/attach_export.cpp)
  if(WIN32)
    # No TLS directory in a module (see the file).
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/win32/no_tls_directory.cpp)
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".gau")
  target_link_libraries(${name} PRIVATE platform sdk)
  if(WIN32)
    # Shipped Release modules carry no symbols or debug sections.
    target_link_options(${name} PRIVATE -Wl,--kill-at $<$<CONFIG:Release,MinSizeRel>:-s>)
  else()
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
  endif()
endfunction()

# orv_gauge_resources(TARGET ID FILE [ID FILE ...] [DEPENDS item...]): bitmap resources (.bmp
# files) of a gauge module, found by the module's host through plat::LoadModuleBitmap.
#   Windows: a generated .rc file with one "ID BITMAP "file"" line per resource.
#   Elsewhere: a generated .cpp that holds the files' bytes and exports the table
#     GaugeResourceTable: {int32 id; const unsigned char* bytes; uint32 size;}..., ended by id 0.
# Relative FILE paths are taken from the calling folder. The files may be made at build time:
# DEPENDS names the targets (or files) that make them; the table is generated when they change.
function(orv_gauge_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 RES "" "" "DEPENDS")
  set(pairs ${RES_UNPARSED_ARGUMENTS})
  list(LENGTH pairs count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "orv_gauge_resources(${target}): expected ID FILE pairs")
  endif()
  set(files "")
  set(items "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} id)
    list(GET pairs ${j} file)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND files "${file}")
    list(APPEND items "${id}=${file}")
  endforeach()
  set(file_deps ${files})
  foreach(dep ${RES_DEPENDS})
    if(TARGET ${dep})
      add_dependencies(${target} ${dep})
    else()
      get_filename_component(dep "${dep}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND file_deps "${dep}")
    endif()
  endforeach()

  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  if(WIN32)
    set(rc "")
    foreach(item ${items})
      string(REGEX MATCH "^([^=]*)=(.*)$" _ "${item}")
      string(APPEND rc "${CMAKE_MATCH_1} BITMAP \"${CMAKE_MATCH_2}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${gen_dir}/${target}.rc CONTENT "${rc}" @ONLY)
    set_source_files_properties(${gen_dir}/${target}.rc PROPERTIES OBJECT_DEPENDS "${file_deps}")
    target_sources(${target} PRIVATE ${gen_dir}/${target}.rc)
  else()
    string(REPLACE ";" "|" items_arg "${items}")
    add_custom_command(
      OUTPUT ${gen_dir}/${target}_resources.cpp
      COMMAND ${CMAKE_COMMAND} "-DITEMS=${items_arg}" -DOUT=${gen_dir}/${target}_resources.cpp
              -P ${ORV_CMAKE_DIR}/embed_resources.cmake
      DEPENDS ${file_deps} ${ORV_CMAKE_DIR}/embed_resources.cmake
      COMMENT "Embedding the bitmap resources of ${target}"
      VERBATIM)
    target_sources(${target} PRIVATE ${gen_dir}/${target}_resources.cpp)
  endif()
endfunction()
