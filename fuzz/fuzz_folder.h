// A simulator folder of the fuzz process's own under /tmp, with the database paths set to it. FuzzFolderWrite writes one file below it (host path).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

const std::string& FuzzFolder();  // host path, created on first use
void FuzzFolderWrite(const std::string& relative, const uint8_t* data, size_t size);
