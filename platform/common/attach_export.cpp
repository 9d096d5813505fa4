// The function through which a simulator stand-in lends this module its clock and program path.
// Compiled into every gauge module (not into the platform library) so that each module, which
// carries its own copy of the platform layer, exports it under the plain name
// "PlatformAttachHost". The real simulator never calls it; the module then uses the real clock.
#include "platform/host_hooks.h"
#include "platform/platform.h"

#if defined(_WIN32)
#define PLATFORM_EXPORT __declspec(dllexport)
#define PLATFORM_CDECL __cdecl
#else
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#define PLATFORM_CDECL
#endif

// Runs on the host's thread, right after loading and before the module's initialisation.
extern "C" PLATFORM_EXPORT void PLATFORM_CDECL PlatformAttachHost(const PlatformHostHooks* hooks) {
  plat::AttachHost(hooks);
}
