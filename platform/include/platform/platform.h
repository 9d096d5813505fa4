// The operating-system layer shared by the three gauge modules, the host and the tools.
//
// The core never includes an OS header: everything it needs from the machine goes through the
// free functions below. Two backends implement them, chosen at build time:
//   win32 — the real Windows APIs (threads, semaphores, critical sections, HeapCreate,
//           GetTickCount, private-profile functions, SetupIterateCabinetA, GDI, DirectInput 8);
//   posix — stand-ins on Linux (pthreads, our own private-profile reader/writer, libmspack,
//           cairo, SDL2).
//
// Paths: every function taking a path takes it the way a module forms it on Windows —
// backslashes, any letter case, an optional drive prefix. The posix backend resolves such a path
// as Windows would (case-insensitive components, '\' or '/' separators, a leading "X:" dropped).
//
// Time: tick counter, clocks and every timed wait read the clock installed with AttachHost. With
// no host attached they use the real clock; a simulator stand-in attaches a virtual clock so that
// no test ever sleeps and every run is deterministic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/host_hooks.h"

namespace plat {

// ---------------------------------------------------------------- host attachment and time

// Installs (or, with nullptr, removes) the host's clock and program path. Must be called before
// any thread of this module is started and not while one runs.
void AttachHost(const PlatformHostHooks* hooks);
const PlatformHostHooks* AttachedHost();

// 32-bit millisecond tick counter (wraps after 49.7 days, like GetTickCount).
uint32_t TickCount();

struct DateTime {
  int year;         // e.g. 2026
  int month;        // 1..12
  int day;          // 1..31
  int day_of_week;  // 0 = Sunday
  int hour, minute, second, millisecond;
};
void LocalTime(DateTime* out);  // the computer's local clock
void UtcTime(DateTime* out);    // the computer's clock in UTC

// ---------------------------------------------------------------- threads and locks

struct Thread;
using ThreadFn = uint32_t (*)(void* arg);
Thread* StartThread(ThreadFn fn, void* arg);  // nullptr on failure
// Waits without time-out for the thread to end, then releases the handle. Under a virtual clock
// the host's time runs on while the caller waits, so a worker blocked in a timed wait ends.
void JoinThread(Thread* t);

struct Semaphore;
Semaphore* CreateSemaphore(int32_t initial, int32_t maximum);  // nullptr on failure
// Adds one to the count; false when the maximum would be exceeded (the count is unchanged).
bool ReleaseSemaphore(Semaphore* s);
enum class WaitResult { Signalled, TimedOut, Failed };
// Takes one count, waiting at most timeout_ms (kInfinite: no limit).
constexpr uint32_t kInfinite = 0xFFFFFFFFu;
WaitResult WaitSemaphore(Semaphore* s, uint32_t timeout_ms);
void CloseSemaphore(Semaphore* s);  // nullptr does nothing

struct Lock;  // a critical section: recursive on the owning thread
Lock* CreateLock();
void EnterLock(Lock* l);
void LeaveLock(Lock* l);
void DeleteLock(Lock* l);  // nullptr does nothing

// ---------------------------------------------------------------- private heap

struct Heap;
Heap* CreateHeap(size_t initial_bytes);  // growable; nullptr on failure
void* HeapAllocZero(Heap* h, size_t bytes);  // zero-filled; nullptr on failure
// Contents left as they are (for a block its owner writes in full); nullptr on failure.
void* HeapAllocUnfilled(Heap* h, size_t bytes);
void* HeapReallocZero(Heap* h, void* p, size_t bytes);  // new bytes zero-filled; p may be nullptr
void HeapFree(Heap* h, void* p);  // p == nullptr does nothing
void DestroyHeap(Heap* h);        // releases every block at once; nullptr does nothing

// ---------------------------------------------------------------- files and folders

// Full path of the program that loaded the modules (the simulator's executable), Windows form,
// e.g. "C:\FS9\FS9.EXE". Writes at most cap bytes including the terminator; returns the length.
size_t ProgramPath(char* out, size_t cap);
constexpr size_t kMaxPath = 260;

// Opens a file with the C library's modes ("rb", "wb", "r", "w", "a", ...). The caller closes it
// with fclose. nullptr when the path cannot be resolved or opened.
FILE* OpenFile(const char* path, const char* mode);

struct FileStamp {
  bool exists;
  bool is_folder;
  uint64_t size;
  DateTime modified_local;  // last write time in the computer's local time
};
FileStamp StatFile(const char* path);

// Lists the entries of a folder that match a wildcard pattern such as "C:\FS9\Scenery\*.BGL"
// ('*' and '?', matched without regard to letter case, as FindFirstFile does; "." and ".." are
// never listed). The callback gets the bare entry name; returning false stops the listing.
// Returns false when the folder does not exist.
using ListFn = bool (*)(void* ctx, const char* name, bool is_folder);
bool ListFolder(const char* pattern, ListFn fn, void* ctx);

bool CreateFolder(const char* path);  // true also when it already exists
bool DeleteFile(const char* path);
bool DeleteFolder(const char* path);  // only an empty folder
bool RenameFile(const char* from, const char* to);  // replaces an existing target

// ---------------------------------------------------------------- private-profile (INI) files

// Behave as GetPrivateProfileStringA / WritePrivateProfileStringA: sections and keys match
// without regard to letter case; the default is returned for a missing file, section or key;
// the value is trimmed of surrounding blanks and of one pair of enclosing quotes. Returns the
// number of characters copied (without the terminator), cut to cap − 1.
// section == nullptr lists the section names, key == nullptr the keys of a section: each name
// terminated by a NUL, the list ended by a second NUL (as Windows does).
uint32_t ReadProfileString(const char* section, const char* key, const char* dflt, char* out,
                           uint32_t cap, const char* file);
// Creates the file and the section when missing; value == nullptr deletes the key, key ==
// nullptr deletes the section. Other sections and keys are left as they were. On posix the file
// is replaced in one step (written to "<file>.new", flushed, renamed over it) and a read-only
// file is refused. The modules' own files go through platform/profile_file.h instead (one read
// per load, one replacement per save, on both backends).
bool WriteProfileString(const char* section, const char* key, const char* value, const char* file);
// GetPrivateProfileIntA: the leading decimal number of the value, the default when absent.
uint32_t ReadProfileInt(const char* section, const char* key, int32_t dflt, const char* file);

// ---------------------------------------------------------------- cabinets

// Walks the files stored in a cabinet (.CAB), as SetupIterateCabinetA does. For each file the
// entry callback gets its stored name (e.g. "Scenery\APX12345.BGL") and size; it answers
// kCabExtract after writing a full target path into target (cap kMaxPath), kCabSkip, or kCabStop.
// After a file has been written the done callback gets the target path.
// Returns true when the walk ended, also when the entry callback stopped it; false when the
// cabinet cannot be opened or read, when an extraction fails (a damaged or truncated cabinet; the
// half-written target is deleted and the walk ends), or when kCabExtract comes with an empty
// target. Runs on the calling thread (the navigator's worker during a database build).
enum CabAction { kCabSkip = 0, kCabExtract = 1, kCabStop = 2 };
using CabEntryFn = CabAction (*)(void* ctx, const char* name, uint32_t size, char* target);
using CabDoneFn = void (*)(void* ctx, const char* target);
bool IterateCabinet(const char* cab_path, CabEntryFn on_entry, CabDoneFn on_done, void* ctx);

// ---------------------------------------------------------------- drawing canvas

// A drawing surface with GDI's model: one current font, pen and brush, a text colour, a
// background colour and background mode. Colours are 0x00BBGGRR (red in the low byte).
// Simulator's thread only (the pre-draw service). Pixel conventions are GDI's: a line covers its
// start and not its end point, a 1-pixel line exactly one pixel per step; fills cover the
// left/top edges and not the right/bottom ones. Every call accepts a null canvas and does nothing.
struct Canvas;
struct Font;
struct Pen;
struct Brush;

// Wraps the device context the simulator gives a static-image element (HDC on Windows; on
// posix a PlatformSurface made by the host). The wrapper is cheap and does not own the surface;
// nullptr when dc is not a device context. Select the objects and set the colours and the
// background mode after wrapping: a new canvas starts from the device context's own state on
// Windows and from GDI's defaults on posix (black text on an opaque white background, a black
// 1-pixel pen, a white brush, a 16-pixel fixed font).
Canvas* CanvasFromDC(void* dc);
// Puts back the objects that were selected before the canvas was made, so that those selected
// through it may then be deleted.
void ReleaseCanvas(Canvas* c);

// A fixed-pitch font with the given cell height and average width in pixels, Cyrillic
// character set (characters are code page 1251 bytes). "Lucida Console" on Windows; DejaVu Sans
// Mono on posix, scaled so that its ascent + descent is the cell height and its advance the
// width. A negative height is the character (em) height, 0 a default size; width 0 keeps the
// face's proportions. nullptr on failure.
Font* CreateFixedFont(int height, int width, int weight);
void DeleteFont(Font* f);
Pen* CreatePen(int width, uint32_t rgb);
void DeletePen(Pen* p);
Brush* CreateBrush(uint32_t rgb);
void DeleteBrush(Brush* b);
Brush* StockBlackBrush();  // never deleted

void SelectFont(Canvas* c, Font* f);
void SelectPen(Canvas* c, Pen* p);
void SelectBrush(Canvas* c, Brush* b);
void SetTextColour(Canvas* c, uint32_t rgb);
void SetBackColour(Canvas* c, uint32_t rgb);
void SetBackTransparent(Canvas* c, bool transparent);

struct TextMetrics {
  int height;          // character cell height
  int max_char_width;  // widest character
  int ave_char_width;
};
TextMetrics GetTextMetrics(Canvas* c);
// Draws code page 1251 text with its top-left corner at (x, y), in the text colour, filling each
// character cell with the background colour unless the background mode is transparent.
void DrawText(Canvas* c, int x, int y, const char* text, int len);
void MoveTo(Canvas* c, int x, int y);
void LineTo(Canvas* c, int x, int y);  // the end point itself is not drawn, as in GDI
struct Point {
  int x, y;
};
void Polygon(Canvas* c, const Point* pts, int n);             // filled with the brush, outlined with the pen
void Ellipse(Canvas* c, int left, int top, int right, int bottom);  // idem
// Arc of the ellipse in the box, counter-clockwise from the ray toward (x1, y1) to the ray
// toward (x2, y2), as GDI's Arc.
void Arc(Canvas* c, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
// Right/bottom excluded; an empty or inverted box draws nothing.
void FillRect(Canvas* c, int left, int top, int right, int bottom, Brush* b);

// Memory surfaces (host side): a device context backed by a 32-bit pixel buffer, given to a
// module as a static-image element's device context and read back to write pictures.
void* CreateSurface(int width, int height);  // nullptr on failure
// Pixels 0x00RRGGBB, top row first, stride in pixels, showing every drawing call made so far
// (also while a canvas on the surface is still open). nullptr when dc is not a surface.
const uint32_t* SurfacePixels(void* dc, int* width, int* height, int* stride);
void DestroySurface(void* dc);

// ---------------------------------------------------------------- joysticks

// Joysticks as DirectInput 8 reports them (SDL2 on posix). Devices are found once by
// OpenJoysticks and keep their numbers until CloseJoysticks. Simulator's thread only (padio's
// gauge callbacks); each poll takes the layer's lock. Axes are listed only when the state can
// hold them: X, Y, Z, RX, RY, RZ and at most two sliders (slider_slot 0x10000 and 0x10001,
// read from JoyState::slider[slot & 0xFFFF]).
constexpr int kMaxJoysticks = 16;
constexpr int kMaxJoyAxes = 16;
constexpr int kMaxJoyButtons = 128;
constexpr int kMaxJoyHats = 4;
enum class AxisKind { X, Y, Z, RX, RY, RZ, Slider };
struct JoyAxisInfo {
  AxisKind kind;
  int slider_slot;  // for a slider 0x10000 + sliders before it on the device, else 0
  char name[260];
};
struct JoyObjectInfo {
  char name[260];
};
struct JoyDeviceInfo {
  char name[260];
  int axis_count, button_count, hat_count;
  JoyAxisInfo axes[kMaxJoyAxes];
  JoyObjectInfo buttons[kMaxJoyButtons];
  JoyObjectInfo hats[kMaxJoyHats];
};
struct JoyState {
  int32_t x, y, z, rx, ry, rz;  // -16383 .. +16383
  int32_t slider[2];
  int32_t pov[4];  // hundredths of a degree clockwise from north, -1 centred
  uint8_t buttons[128];  // high bit set while pressed
};
// 0 on success (also when already open), -1 when the joystick facility cannot be created,
// -2 when enumeration fails. Only joystick-type controllers are listed (no gamepads).
int OpenJoysticks();
void CloseJoysticks();
int JoystickCount();
const JoyDeviceInfo* JoystickInfo(int device);  // nullptr when out of range
// Reads the current state; false when the device cannot be read, for example after it was
// unplugged (state left untouched, so the caller keeps the last one), or is out of range.
bool PollJoystick(int device, JoyState* state);

// Virtual joysticks (host side, posix only: SDL2's virtual driver, headless). Devices are
// numbered in attach order from 0; a module sees those attached before it opens its joysticks.
// A gamepad is attached as a game controller, which the joystick layer does not list. Values in
// the joystick layer's units (axes -16383..+16383, hats in hundredths of a degree or -1).
// Attach answers the device number, or -1 (always on Windows).
int AttachVirtualJoystick(const char* name, int axes, int buttons, int hats, bool gamepad);
bool SetVirtualAxis(int device, int axis, int32_t value);
bool SetVirtualButton(int device, int button, bool pressed);
bool SetVirtualHat(int device, int hat, int32_t hundredths);
bool UnplugVirtualJoystick(int device);  // the device disappears; its number is not reused
void DetachAllVirtualJoysticks();

// ---------------------------------------------------------------- loaded modules (host side)

struct Module;
Module* LoadModule(const char* path);  // a host path (native form); nullptr on failure
void* ModuleSymbol(Module* m, const char* name);
void UnloadModule(Module* m);
// A bitmap resource of a loaded module, as 32-bit 0x00RRGGBB pixels, top row first. The caller
// frees pixels with FreeBitmap. false when the module has no such resource.
struct Bitmap {
  int width, height;
  uint32_t* pixels;
};
bool LoadModuleBitmap(Module* m, int resource_id, Bitmap* out);
void FreeBitmap(Bitmap* b);

}  // namespace plat
