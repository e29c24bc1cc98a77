#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the Release build, then the same tests built
# with the address and undefined-behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build" Release
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# Leak checking stays off: the GL driver and fontconfig keep process-lifetime allocations that
# it would report as leaks.
if [[ "${DUEL_SKIP_SANITIZE:-0}" != 1 ]]; then
  "$root/scripts/setup.sh" "$root/build-sanitize" RelWithDebInfo -DDUEL_SANITIZE=ON -DDUEL_BUILD_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
fi
