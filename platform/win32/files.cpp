// Files and folders with the Windows APIs.
#include "win32/windows_api.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "win32/system_time.h"

namespace plat {

// The path goes to the C library exactly as given, with no case or separator resolving.
FILE* OpenFile(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  return std::fopen(path, mode);
}

FileStamp StatFile(const char* path) {
  FileStamp stamp{};
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!path || !GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return stamp;
  stamp.exists = true;
  stamp.is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // The 64-bit size is built from the two 32-bit halves. A folder always reports 0.
  stamp.size = stamp.is_folder ? 0 : (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  FILETIME local;
  SYSTEMTIME t;
  // The last-write time is converted from UTC to local time. If either conversion fails,
  // modified_local stays zero-filled.
  if (FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) && FileTimeToSystemTime(&local, &t)) {
    backend::FromSystemTime(t, &stamp.modified_local);
  }
  return stamp;
}

bool ListFolder(const char* pattern, ListFn fn, void* ctx) {
  if (!pattern || !fn) return false;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA(pattern, &found);
  // Succeeds with no calls when the folder exists but nothing matches. Other failures, such as a
  // missing folder, return false.
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;  // folder there, no match
  do {
    if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) continue;
    // A callback that returns false ends the listing early, which still counts as success.
    if (!fn(ctx, found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) break;
  } while (FindNextFileA(h, &found));
  FindClose(h);
  return true;
}

bool CreateFolder(const char* path) {
  if (!path) return false;
  // A folder that already exists counts as created. A file of that name does not.
  if (CreateDirectoryA(path, nullptr)) return true;
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DeleteFile(const char* path) { return path && DeleteFileA(path); }

bool DeleteFolder(const char* path) { return path && RemoveDirectoryA(path); }

bool RenameFile(const char* from, const char* to) {
  // An existing target is replaced.
  return from && to && MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING);
}

}  // namespace plat
