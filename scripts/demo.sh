#!/usr/bin/env bash
# The main job: builds natively only what it runs (the simulator stand-in, the navigator module
# and the scenery writer; scripts/test.sh builds the rest), generates the demonstration world (the simulator's
# scenery library list, scenery files, a disc cabinet, the variation grid) into out/sim, and runs
# the navigator in the simulator stand-in from power-on through the self-test, the database
# build with its progress and its acknowledgement into normal operation, then flies a short
# route of that world with the autopilot coupled. The screens are printed
# and a picture of each stage is written to out/, with NAV 1 | NAV 3 in flight and the Direct-To
# page at four times size.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install_deps.sh --native
cmake -G Ninja -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/native" -j "${JOBS:-2}" --target simhost orvant scenery_writer
host=$(find "$root/build/native" -name simhost -type f -perm -u+x | head -n 1)
module=$(find "$root/build/native" -name orvant.gau -not -path '*/tests/*' | head -n 1)
writer=$(find "$root/build/native" -name scenery_writer -type f -perm -u+x | head -n 1)
# A fresh simulator folder every run: the first power-up finds no database and builds it.
rm -rf out/sim out/frames
mkdir -p out/frames
"$writer" --demo-world "$root/out/sim"
# FPL 0 for the flight at the end of the demonstration: from UUEE through six waypoints of this
# world.
mkdir -p out/sim/QXD_ORVANT
cp scripts/demo_route_fpls.dat out/sim/QXD_ORVANT/fpls.dat
# The same route for the report's map: ident,lat,lon of each FPL 0 point.
{
  echo "ident,lat,lon"
  sed -n '/^\[FPL\.0\]/,/^PointsCount/s/^Point\.[0-9]*=.*ICAO_ID=\[\([^]]*\)\] Lat=\[\([^]]*\)\] Lon=\[\([^]]*\)\].*/\1,\2,\3/p' \
    scripts/demo_route_fpls.dat
} > out/route.csv
sed -e "s|@SIM@|$root/out/sim|g" -e "s|@ORVANT@|$module|g" -e "s|@OUT@|$root/out|g" \
  scripts/demo.host > out/demo.host
"$host" out/demo.host | tee out/demo.txt
# Pictures at four times the navigator's size in flight: NAV 1 beside NAV 3, and the Direct-To
# page (a second run on the database just built; its screens go to out/demo_pictures.txt).
sed -e "s|@SIM@|$root/out/sim|g" -e "s|@ORVANT@|$module|g" -e "s|@OUT@|$root/out|g" \
  scripts/demo_pictures.host > out/demo_pictures.host
"$host" out/demo_pictures.host > out/demo_pictures.txt
# The moving map along the route: the frames joined into one animated PNG (5 frames a second).
python3 scripts/apng.py out/nav5-flight.png 200 out/frames/nav5-*.png
echo "database files written to $root/out/sim/QXD_ORVANT; pictures written to $root/out"
# The report: the pictures, the screens, the route and the cross-track deviation in one page.
python3 scripts/demo_report.py out
