#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the Release build, then the same tests built
# with the address and undefined-behaviour sanitizers. Prints the wall time of each pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
started=$SECONDS

pass() {  # pass NAME BUILD-DIR BUILD-TYPE [cmake args...]: build, then run every test
    local name=$1 dir=$2 type=$3 begin=$SECONDS
    shift 3
    "$root/scripts/setup.sh" "$dir" "$type" "$@"
    local built=$SECONDS
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
    echo "test.sh: $name pass: build $((built - begin)) s, tests $((SECONDS - built)) s" >&2
}

pass Release "$root/build" Release

# Leak checking stays off: the GL driver and fontconfig keep process-lifetime allocations that
# it would report as leaks.
if [[ "${DUEL_SKIP_SANITIZE:-0}" != 1 ]]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  pass sanitizer "$root/build-sanitize" RelWithDebInfo -DDUEL_SANITIZE=ON -DDUEL_BUILD_BENCH=OFF
fi
echo "test.sh: all passes $((SECONDS - started)) s on $jobs cores" >&2
