// Generated scenery worlds, deterministic (a 64-bit generator of our own).
//
// Demo world: the Moscow region — a few hundred airports with runways and COM frequencies,
// VORs, NDBs, marker beacons and waypoints with idents, names and frequencies of the region's
// style; areas listed in "scenery.cfg", one of them on a disc cabinet (an old-format VOR file and
// a current-format file, MSZIP) reached through CDPATH in "qx_orlex.cnf"; a variation grid that
// looks like the real one in "Scenery\Base\Scenery\magdec.bgl".
//
// Bench world: world-scale (25 000 airports, 4 000 VORs, 6 000 NDBs, 120 000 intersections and
// markers, 10 000 supplemental waypoints) in a few thousand scenery files spread over areas.
#pragma once

#include <string>

#include "scenery_model.h"

// cd_path: the value written for CDPATH (the folder holding the disc cabinet's "Scenery" folder).
SceneryWorld DemoWorld(const std::string& cd_path);
SceneryWorld BenchWorld();
