#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
#   ./run.sh            the demo station from samples/ (a copy in the build tree;
#                       your own Documents are untouched)
#   ./run.sh --station  this user's real folders
# Any further arguments go to the program (e.g. the highest bag number: ./run.sh 5000).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build=${LENSVAULT_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target lensvault
exe="$build/lensvault"
if [ "${1:-}" = "--station" ]; then
  shift
  exec "$exe" "$@"
fi
demo="$PWD/$build/demo-station"
data="$demo/documents/Eyevault"
options="$demo/allusers/Application Data/Specvault"
mkdir -p "$data" "$options" "$demo/programfiles/Lensvault" "$demo/home"
# Copy the sample station once, so the demo keeps its journal between runs.
[ -f "$data/Total_Inventory.txt" ] || cp samples/Total_Inventory.txt "$data/" 2>/dev/null || true
# Readings to try the readings list and practice play on (the station appends its own).
[ -s "$data/AutoRefractorReadings.txt" ] || cp samples/AutoRefractorReadings.txt "$data/" 2>/dev/null || true
[ -f "$options/Eyestock-Options.txt" ] || cp samples/Eyestock-Options.txt "$options/" 2>/dev/null || true
cp "$build"/share/Lensvault/*.pdf "$demo/programfiles/Lensvault/" 2>/dev/null || true  # the help, as built
export XDG_DOCUMENTS_DIR="$demo/documents"
export ALLUSERSPROFILE="$demo/allusers"
export ProgramFiles="$demo/programfiles"
export LENSVAULT_LOCK_FILE="$demo/lensvault.lock"
exec "$exe" "$@"
