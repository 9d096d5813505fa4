// The navigator's character screen: 7 rows x 23 columns of cells, and the text primitives every
// page composes with.
//
// Rows 0-5 hold the two page windows (left columns 0-10, right 12-22, column 11 between them);
// row 6 is the mode line. Pages write the back buffer on the worker thread and Publish it; the
// renderer copies the published buffer under the screen lock on the simulator's thread and paints
// its copy.
//
// Instances (module-level):
//   back buffer      — worker thread only, written by the operations below;
//   published buffer — shared, every copy to or from it made under the screen lock;
//   save area        — worker thread only (SaveScreen / RestoreScreen).
#pragma once

#include <cstdint>

constexpr int kScreenRows = 7;
constexpr int kScreenColumns = 23;
constexpr int kScreenCells = kScreenRows * kScreenColumns;
constexpr int kMaxTextChars = 23;  // a formatted write is cut to this many characters

// Colours: 32-bit RGB, red in the low byte. Only cell (0,0) carries the screen's colours.
constexpr uint32_t kDefaultTextColour = 0x008000;        // green 128
constexpr uint32_t kDefaultBackgroundColour = 0x0B0B0B;  // 11, 11, 11

// Attribute bits.
constexpr uint32_t kAttrBlink = 0x80000000u;
constexpr uint32_t kAttrInverse = 0x40000000u;
constexpr uint32_t kAttrSmallPacked = 0x10000000u;
constexpr uint32_t kAttrSmall = 0x04000000u;
constexpr uint32_t kAttrTransparent = 0x02000000u;
constexpr uint32_t kAttrBlinkInverse = kAttrBlink | kAttrInverse;
constexpr uint32_t kAttrSmallTransparent = kAttrSmall | kAttrTransparent;

// Characters are code page 1251 bytes; these are drawn as symbols by the renderer.
constexpr uint8_t kCharDirectTo = 1;      // "D" with a bar, two cells wide
constexpr uint8_t kCharTriangleDown = 2;
constexpr uint8_t kCharTriangleUp = 3;
constexpr uint8_t kCharSmallCircle = 4;
constexpr uint8_t kCharCircleDot = 5;
constexpr uint8_t kCharDiamond = 6;
constexpr uint8_t kCharGreater = 7;       // the font's own ">"
constexpr uint8_t kCharDegree = 176;
constexpr uint8_t kCharCopyright = 169;

struct ScreenCell {
  uint32_t text_colour;
  uint32_t background_colour;
  uint8_t character;
  uint32_t attributes;
};

struct ScreenBuffer {
  ScreenCell cells[kScreenCells];  // row-major: index = row * 23 + column
};

// A blank cell: default colours, a space, no attributes.
ScreenCell BlankCell();
void FillBlank(ScreenBuffer* b);

// ---------------------------------------------------------------- lock and buffers

// Module initialisation, after the published buffer is blanked / shutdown (simulator's thread,
// worker not running).
bool CreateScreenLock();
void DeleteScreenLock();

// Module initialisation, after the heap: fills the published buffer with blank cells.
void BlankPublishedBuffer();
// The back, published and save buffers blank as at module load, and the plain arrangement
// published (part of ResetDisplay).
void ResetScreenBuffers();

// Simulator's thread (renderer, inspection) or worker: copies the published buffer under the
// screen lock.
void CopyPublished(ScreenBuffer* out);
// Simulator's thread (renderer): the published buffer and the arrangement published with it
// (display/screen_arrangement.h), both in one hold of the screen lock.
struct ScreenArrangement;
void CopyPublishedFrame(ScreenBuffer* out, ScreenArrangement* arrangement);

// The screen lock around copies of the other pictures published with the screen (the map's
// lists, the deviation, the runway diagram): either thread, held only for one whole copy.
void EnterScreenLock();
void LeaveScreenLock();

// Worker thread: read access to the back buffer (pages, tests).
const ScreenBuffer& BackBuffer();
// Worker thread: write access to the back buffer for the brightness step (cell (0,0) colours).
ScreenBuffer& MutableBackBuffer();

// ---------------------------------------------------------------- text primitives (worker)

// Formats like printf into at most 23 characters. An empty result does nothing. Otherwise the
// row is clamped into 0-6 and a negative column taken as 0; the characters go into consecutive
// cells of that row from col, each cell's attribute word set to attr, stopping at the end of the
// text or after column 22. Cells beyond the text are untouched.
void PutText(int row, int col, uint32_t attr, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Sets the whole attribute word of count consecutive cells (row-major) from (row, col); count <= 0
// does nothing; cells past the end of the screen are not touched.
void SetAttr(int row, int col, int count, uint32_t attr);

// One back-buffer cell; a position off the screen reads 0 and writes nothing.
uint32_t GetAttr(int row, int col);
uint8_t GetChar(int row, int col);
void PutChar(int row, int col, uint8_t ch);  // attributes untouched

// Writes since module load that the screen could not hold whole: PutText starting off the screen
// or running past column 22, SetAttr starting off the screen or past its last cell, PutChar off
// the screen. Every page keeps inside its rows, so this stays 0; any thread may read it.
uint32_t OffScreenWrites();

// Copies the characters of columns first..last of a row into dst (room for last - first + 2
// bytes) and terminates it; empty when last < first. Columns are clipped to the row.
void ReadText(int row, int first, int last, char* dst);

// Under the screen lock: back buffer -> published buffer, with the arrangement of the windows
// as the worker describes it now (SetArrangementSource).
void Publish();
// Under the screen lock: the arrangement alone, when the windows change without a new screen
// (the worker's arrangement step, a capture of the controls).
void PublishArrangement();
// Under the screen lock: published buffer -> back buffer (the worker does this when it starts).
void InitBackBuffer();
// 23 spaces with attribute 0 in every row of the back buffer; colours untouched; no publish.
void ClearScreen();

// Overlays: SaveScreen copies the published buffer into the save area; RestoreScreen copies the
// save area into both the published and the back buffer (colours of cell (0,0) included) and
// publishes the arrangement as Publish does.
void SaveScreen();
void RestoreScreen();
// The same with a caller-owned buffer.
void SaveScreenTo(ScreenBuffer* b);
void RestoreScreenFrom(const ScreenBuffer* b);
