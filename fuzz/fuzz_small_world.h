// A small navigation database for the targets that need records to refer to: a few waypoints of
// every kind, some sharing an ident across kinds and within a kind, indexed as a loaded
// database is. The fuzzer's inputs then name these idents and positions.
#pragma once

#include "small_db.h"
#include "navdb/index_build.h"

inline void FillSmallWorld() {
  small_db::Fill({{"BW", 55.0, 37.0, 300}, {"ABC", 50.0, 10.0, 350}},
                 {{"BTYSR", 56.0, 38.0, 11310}, {"ABC", -33.5, -70.654321, 11450}},
                 {{"KTMPF", 40.0, -75.0, {3000.0f}, 2, "TEMPLE"}, {"NOFBQ", 0.0, 179.999999, {}, 0, "X"}},
                 {{"MRTOV", 55.5, 37.5}, {"FPSSF", 60.0, -179.5}, {"ABC", 55.100001, 37.100001},
                  {"ABC", 55.100001, 37.100002}},
                 {{"SUP1", 1.0, 2.0}});
  small_db::SetUser(0, "HOME", 4, 50.5, 14.25);
  BuildIndexes();
}
