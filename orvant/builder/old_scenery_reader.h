// Reading the VOR stations of an old-format scenery file (first 16-bit value 3 or 4; such files
// are met inside the simulator's disc cabinets) into VOR database lines.
//
// In: the file's bytes. Out: one line per VOR facility (record kind 4) in the VOR file's sink,
// counted in its counter, with the frequency given by the facility's place in the frequency
// table (index k: 108 MHz + k x 50 kHz), "REG_ID=[0] APT_ID=[0]" and no altitude or variation.
//
// Nothing is trusted: the header, the frequency table, each frequency's list and each facility
// record are checked against the bytes present; whatever lies outside is skipped. Lists that
// run into each other or into themselves are walked once: no list entry of the file is read
// twice, so the work stays in proportion to the file's size.
//
// Positions are 24-bit values. Read as two's-complement numbers, latitudes south of the equator
// come out negative and longitudes west of Greenwich as -180..0 (read unsigned they would be
// 150..300 degrees and 180..360 degrees, which the database cannot hold).
//
// Pure function over the bytes; worker thread during a database build.
#pragma once

#include <cstddef>
#include <cstdint>

#include "builder/scenery_output.h"

void ReadOldSceneryFile(const uint8_t* data, size_t size, SceneryOutput* out);

// Reads the file at a Windows-form path and then as above; false when it cannot be read.
bool ReadOldSceneryFileAt(const char* path, SceneryOutput* out);
