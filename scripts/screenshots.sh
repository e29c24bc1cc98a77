#!/bin/sh
# Regenerates the interface screenshots in a 540x960 window under Xvfb (software GL), from the
# scenarios tests/data/scripts/screenshots.scn, shop-screenshots.scn and result-screenshots.scn. Output: out/screenshots/ (or the folder given).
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
# The shop is offered from level 2 on: its screenshots start on level 7, on fresh preferences.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$root/build/duel" --assets "$root/assets" --prefs "$prefs/shop.db" --seed 1 --first-level 7 \
    --script "$root/tests/data/scripts/shop-screenshots.scn"
# The result screens, reached with the debug shortcuts, on fresh preferences.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$root/build/duel" --assets "$root/assets" --prefs "$prefs/results.db" --seed 1 --debug \
    --script "$root/tests/data/scripts/result-screenshots.scn"
ls -l "$out"/*.png
