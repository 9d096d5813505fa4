// Linked into every Windows gauge module (cmake/GaugeModule.cmake), never into programs.
//
// mingw's DLL start-up code asks for the C runtime's TLS support, which gives the module a TLS
// directory with callbacks. The simulator runs on Windows XP, whose loader neither sets up the
// static TLS of a DLL loaded with LoadLibrary nor is safe with its TLS callbacks, so the modules
// carry none: defining the start-up code's hook here keeps that support out of the link. The
// modules use no static TLS of their own (thread_local goes through the compiler's emulated
// TLS), and the hook's work — running dynamic TLS initialisers — has nothing to do for them.
// scripts/check_modules.sh fails a module that has a TLS directory again.
#include <windows.h>

extern "C" {
extern const PIMAGE_TLS_CALLBACK __dyn_tls_init_callback;
const PIMAGE_TLS_CALLBACK __dyn_tls_init_callback = nullptr;
}
