// Reading one record of a database file from its line(s) of KEY=[value] fields.
//
// A record is refused (the function answers false and the caller drops it whole) when it
// cannot be what the builder wrote: a line that does not end with the closing bracket of its
// last field (it was cut short), no ICAO_ID field, an ident that is empty or longer than five
// characters, or a position that is not within -90..+90 latitude and -180..+180 longitude. Any other missing field keeps its zero or empty value; a number that does not
// parse reads as 0; texts longer than their record field are cut to it.
//
// Pure functions over the line's bytes; the record must be zero-filled on entry. Worker thread.
#pragma once

#include <string_view>

#include "navdb/records.h"

bool ParseNdbLine(std::string_view line, NdbRecord* out);
bool ParseVorLine(std::string_view line, VorRecord* out);
// An intersection line (waypoint, SUB_TYPE WPT: origin 2; marker beacon or anything else:
// origin 1). A marker's REGION_ID is not loaded, so its region stays empty.
bool ParseIntersectionLine(std::string_view line, PointRecord* out);
bool ParseSupplementalLine(std::string_view line, PointRecord* out);

// The first line of an airport: position, elevation, ident (region = its first two
// characters), name cut to 22 characters, city, country.
bool ParseAirportHeader(std::string_view line, AirportRecord* out);

// The second line of an airport: its runway items RNW1..RNWn (n from RNWS) and COM items
// COM1..COMm (m from COMS). Takes the runway and COM arrays from the airports' array blocks
// (database.h) and works out the runway geometry against the airport's reference point (already
// read by ParseAirportHeader). An item that is missing, or a runway item without rLat/rLon, a centre
// out of range or a length or heading that is not a finite single-precision number, is left
// out (the counts then say how many were read). Each item is looked up once in a single pass
// over the line, so the work is proportional to the line's length whatever the counts claim.
// Answers 1 when read, 0 when the line was cut short, -1 when memory runs out (the arrays are
// then freed and the counts 0). With kRunwayGeometryOnFirstUse the runways keep their centres
// and the airport its runway_geometry_pending flag instead (EnsureRunwayGeometry,
// runway_geometry.h): the database load works out only the geometry that is looked at.
enum RunwayGeometryTime : int { kRunwayGeometryNow = 0, kRunwayGeometryOnFirstUse = 1 };
int ParseAirportDetails(std::string_view line, AirportRecord* out,
                        RunwayGeometryTime geometry = kRunwayGeometryNow);

// True when a record line ends (trailing blanks aside) with the closing bracket of its last
// field, as every line the builder writes does.
bool CompleteRecordLine(std::string_view line);

// Releases an airport's runway and COM arrays (for a record that is dropped after its second
// line was read).
void FreeAirportDetails(AirportRecord* airport);

// Copies an ident field value: true when it is 1..5 characters (no NUL) and stored.
bool CopyIdent(std::string_view value, char out[kIdentSize]);

// True for a position the database can hold (a comparison with a NaN is false, and an infinity
// lies outside the ranges).
inline bool ValidPosition(double lat, double lon) {
  return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}
