#!/usr/bin/env bash
# Configures and builds Lumora in build/ (or the folder given as $BUILD_DIR).
# Builds the targets given in $TARGETS (all when empty); further arguments go
# to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
# Paths below the checkout reach the compiler cache relative to it, so that
# another clone on this machine finds the objects of this one.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
generator=()
# A folder configured before keeps its generator.
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
