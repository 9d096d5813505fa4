// Encoding scenery files into bytes, written from the file layouts alone (no reader is used, so
// that the readers' tests can catch their faults).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenery_model.h"

// The packed value of an ident text: base-38 digits ("0".."9" 2..11, "A".."Z" 12..37), most
// significant first, shifted left by 5. A text "0x..." is taken as the raw 32-bit value.
uint32_t EncodeIdent(const std::string& ident);

// Coordinates of the current format.
uint32_t EncodeLongitude(double lon);
uint32_t EncodeLatitude(double lat);

std::vector<uint8_t> EncodeSceneryFile(const SceneryFileDesc& desc);
std::vector<uint8_t> EncodeOldSceneryFile(const OldSceneryFileDesc& desc);

// The variation grid file: 136-byte header, 360 x 181 signed 16-bit values (longitude-major,
// latitude -90..+90, units of 360/65536 degrees, east positive), 12 trailing bytes.
std::vector<uint8_t> EncodeMagdec(const MagdecDesc& desc);
// The grid's value in degrees at a whole-degree point of the smooth world-like model.
double ModelVariation(int lon_east_0_359, int lat);
