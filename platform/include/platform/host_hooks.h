/* The table through which a simulator stand-in lends a module its clock and program path.
 *
 * Plain C so that a host and a module built by different compilers agree on it. A module
 * receives the table through its exported function PlatformAttachHost (see platform/common/attach_export.cpp);
 * the real simulator never calls it, so in the simulator every module uses the real clock.
 *
 * Virtual time: the host owns a 64-bit millisecond clock that moves only when the host says so.
 * Module threads tell the host when they block in a timed wait (park) and the host wakes them
 * when a semaphore they wait on is released (notify) or their deadline is reached. The host knows
 * that every module thread is parked ("quiescent") before it moves the clock, which makes a run
 * deterministic: when the host's clock reaches a time, everything due before it has run. */
#ifndef PLATFORM_HOST_HOOKS_H
#define PLATFORM_HOST_HOOKS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PlatformClockTime {
  int32_t year, month, day, day_of_week, hour, minute, second, millisecond;
} PlatformClockTime;

typedef struct PlatformHostHooks {
  uint32_t size; /* sizeof(PlatformHostHooks), for later growth */
  void* ctx;
  /* Milliseconds since the host started its clock. */
  uint64_t (*now_ms)(void* ctx);
  /* The computer's clocks at the current virtual time. */
  void (*local_time)(void* ctx, PlatformClockTime* out);
  void (*utc_time)(void* ctx, PlatformClockTime* out);
  /* A module thread is about to start (called by the creator, before the thread exists) and has
   * ended (called by the thread itself as its last act). */
  void (*thread_starting)(void* ctx);
  void (*thread_ended)(void* ctx);
  /* Wait counter of a waitable object (key): bumped by every notify of that key. */
  uint64_t (*generation)(void* ctx, const void* key);
  /* Blocks the calling module thread until notify(key) happens after generation `seen` or the
   * clock reaches deadline_ms; returns at once when the generation already differs. */
  void (*park)(void* ctx, const void* key, uint64_t seen, uint64_t deadline_ms);
  void (*notify)(void* ctx, const void* key);
  /* Called on the host's own thread while it waits for a module thread to end: moves the clock
   * on as far as needed; done(done_ctx) tells whether the wait is over. */
  void (*run_until)(void* ctx, int (*done)(void* done_ctx), void* done_ctx);
  /* The simulator's executable as a Windows path, e.g. "C:\\FS9\\FS9.EXE"; the posix backend
   * resolves it like any other path. NULL: the real program path. */
  const char* program_path;
} PlatformHostHooks;

/* Exported by every gauge module (platform/common/attach_export.cpp); the host calls it right
 * after loading, before the module's initialisation. */
typedef void (*PLATFORM_ATTACH_HOST)(const PlatformHostHooks* hooks);
#define PLATFORM_ATTACH_HOST_SYMBOL "PlatformAttachHost"

/* Optional exports through which the host's inspection commands look into a module; the
 * simulator never calls them.
 *   GaugeProbeState: one line describing the module's state, e.g. "DeviceState 2 layout 1";
 *     returns its length.
 *   GaugeProbeScreen: copies the published character screen (rows x columns cells, row-major:
 *     code page 1251 characters and attribute words), taken under the module's screen lock;
 *     returns the number of cells copied (0 when the module has no screen). */
typedef int (*GAUGE_PROBE_STATE)(char* out, int cap);
#define GAUGE_PROBE_STATE_SYMBOL "GaugeProbeState"
typedef int (*GAUGE_PROBE_SCREEN)(unsigned char* chars, uint32_t* attrs, int max_cells,
                                  int* rows, int* columns);
#define GAUGE_PROBE_SCREEN_SYMBOL "GaugeProbeScreen"

#ifdef __cplusplus
}
#endif

#endif
