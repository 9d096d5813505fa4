# Script mode (cmake -P), run at build time by orv_gauge_resources: writes a C++ file holding the
# bytes of bitmap files and the exported table GaugeResourceTable that platform/posix/modules.cpp
# reads. -DITEMS=id=file|id=file... -DOUT=output.cpp
string(REPLACE "|" ";" items "${ITEMS}")
set(arrays "")
set(rows "")
set(n 0)
foreach(item ${items})
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${item}")
  set(id "${CMAKE_MATCH_1}")
  set(file "${CMAKE_MATCH_2}")
  file(SIZE "${file}" size)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kResource${n}[] = {${bytes}0};  // ${file}\n")
  string(APPEND rows "    {${id}, kResource${n}, ${size}u},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from the module's bitmap files; do not edit.
#include <cstdint>

namespace {
${arrays}}  // namespace

struct GaugeResource {
  int32_t id;
  const unsigned char* bytes;
  uint32_t size;
};

extern \"C\" __attribute__((visibility(\"default\"))) const GaugeResource GaugeResourceTable[] = {
${rows}    {0, nullptr, 0u},
};
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
