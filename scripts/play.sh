#!/usr/bin/env bash
# Sets up, builds and starts the game: a window where there is a display, otherwise a headless
# autoplay run that prints its summary. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" Release
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$root/build/duel" "$@"
else
  exec "$root/build/duel" --headless "$@"
fi
