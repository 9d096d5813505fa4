// Cabinet (.CAB) walking on Windows with the Setup API's SetupIterateCabinetA: each file offered
// goes to the entry callback, whose answer becomes FILEOP_DOIT (with its target path),
// FILEOP_SKIP or FILEOP_ABORT; each finished extraction goes to the done callback.
#include "platform/platform.h"

#include <windows.h>
#include <setupapi.h>

#include <cstring>

#undef DeleteFile

namespace plat {

namespace {

struct Walk {
  CabEntryFn on_entry;
  CabDoneFn on_done;
  void* ctx;
  bool stopped;  // the entry callback asked to stop
  bool failed;   // an extraction failed or a callback gave no target
  char pending[kMaxPath];  // target being written: FILEOP_DOIT given, extraction not yet reported
  uint32_t pending_size;   // its size as the cabinet lists it
};

// Whether the file at path holds exactly size bytes.
bool HasSize(const char* path, uint32_t size) {
  WIN32_FILE_ATTRIBUTE_DATA a{};
  return ::GetFileAttributesExA(path, GetFileExInfoStandard, &a) && a.nFileSizeHigh == 0 &&
         a.nFileSizeLow == size;
}

UINT CALLBACK Notify(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR) {
  auto* w = static_cast<Walk*>(context);
  switch (notification) {
    case SPFILENOTIFY_FILEINCABINET: {
      auto* info = reinterpret_cast<FILE_IN_CABINET_INFO_A*>(param1);
      char target[kMaxPath] = {};
      const CabAction action =
          w->on_entry(w->ctx, info->NameInCabinet ? info->NameInCabinet : "",
                      static_cast<uint32_t>(info->FileSize), target);
      target[kMaxPath - 1] = '\0';
      if (action == kCabStop) {
        w->stopped = true;
        ::SetLastError(ERROR_CANCELLED);
        return FILEOP_ABORT;
      }
      if (action != kCabExtract) return FILEOP_SKIP;
      if (target[0] == '\0') {
        w->failed = true;
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FILEOP_ABORT;
      }
      static_assert(sizeof info->FullTargetName >= kMaxPath, "target path buffer");
      std::memcpy(info->FullTargetName, target, kMaxPath);
      std::memcpy(w->pending, target, kMaxPath);
      w->pending_size = static_cast<uint32_t>(info->FileSize);
      return FILEOP_DOIT;
    }
    case SPFILENOTIFY_FILEEXTRACTED: {
      auto* paths = reinterpret_cast<FILEPATHS_A*>(param1);
      w->pending[0] = '\0';
      // A damaged or truncated cabinet: drop what was written and end the walk. The size is
      // checked too, as a cut-off data block can be reported as a finished file.
      if (paths->Win32Error != NO_ERROR || paths->Target == nullptr ||
          !HasSize(paths->Target, w->pending_size)) {
        if (paths->Target) ::DeleteFileA(paths->Target);
        w->failed = true;
        return paths->Win32Error != NO_ERROR ? paths->Win32Error : ERROR_INVALID_DATA;
      }
      if (w->on_done && paths->Target) w->on_done(w->ctx, paths->Target);
      return NO_ERROR;
    }
    case SPFILENOTIFY_NEEDNEWCABINET:
      // A file continued in another cabinet of a set: not followed.
      w->failed = true;
      return ERROR_FILE_NOT_FOUND;
    default:
      return NO_ERROR;
  }
}

}  // namespace

bool IterateCabinet(const char* cab_path, CabEntryFn on_entry, CabDoneFn on_done, void* ctx) {
  if (cab_path == nullptr || on_entry == nullptr) return false;
  Walk w{on_entry, on_done, ctx, false, false, {}, 0};
  const BOOL ok = ::SetupIterateCabinetA(cab_path, 0, Notify, &w);
  // A walk that broke off inside a file (damaged or truncated data) may leave that file
  // half-written without reporting it: it goes.
  if (!ok && !w.stopped && w.pending[0] != '\0') {
    ::DeleteFileA(w.pending);
    w.failed = true;
  }
  if (w.failed) return false;
  return ok || w.stopped;
}

}  // namespace plat
