// The world magnetic variation grid and its lookup.
//
// The grid comes from the simulator's variation file "Scenery\Base\Scenery\magdec.bgl" under
// its root folder: a 136-byte header, then 360 longitude columns (0..359 degrees east) of 181
// signed 16-bit little-endian values (latitude -90..+90), each value × 360/65536 degrees, east
// positive. The file ends right after the grid (130456 bytes) or carries 12 more bytes that are
// not used.
//
// A file that is missing, or too short to hold the whole grid, leaves every grid value at 0 (no
// variation anywhere): a partly read grid would put a seam of wrong values across the world.
//
// Loaded on the worker thread at every database load and kept until the module is unloaded
// (the database unload does not clear it); read on the worker thread.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kVariationHeaderBytes = 136;
inline constexpr int kVariationColumns = 360;  // longitude 0..359 east
inline constexpr int kVariationRows = 181;     // latitude -90..+90
inline constexpr size_t kVariationGridBytes =
    kVariationHeaderBytes + 2u * kVariationColumns * kVariationRows;  // 130456
inline constexpr size_t kVariationReadBytes = kVariationGridBytes + 12;  // 130468

// Reads the grid from "<root>Scenery\Base\Scenery\magdec.bgl" (root with its trailing
// backslash). Returns true when a whole grid was read; otherwise the grid is all zero.
bool LoadVariationGrid(const char* root);

// Fills the grid from the bytes of a variation file (the pure part of LoadVariationGrid).
// Returns true when size holds the whole grid; otherwise the grid is all zero.
bool SetVariationGrid(const uint8_t* data, size_t size);

// One grid value in degrees: column 0..359, row 0..180 (latitude row − 90); 0 outside.
float VariationGridValue(int column, int row);

// Variation in degrees, east positive, at a position in degrees (east and north positive).
// 0 north of 74 N, south of 60 S and for a position that is not a number. Inside a one-degree
// cell the value moves in whole tenths of the cell from the cell's south-west corner.
double VariationAt(double lon, double lat);
