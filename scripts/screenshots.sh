#!/bin/sh
# Regenerates the interface screenshots in a 540x960 window under Xvfb (software GL), from the
# scenario tests/data/scripts/screenshots.scn. Output: out/screenshots/ (or the folder given).
# Usage: scripts/screenshots.sh [OUT_DIR]   (needs a build in build/ and xvfb-run)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/out/screenshots"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
cd "$out"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$root/build/duel" --assets "$root/assets" --prefs "$prefs/prefs.db" --seed 1 \
    --script "$root/tests/data/scripts/screenshots.scn"
ls -l "$out"/*.png
