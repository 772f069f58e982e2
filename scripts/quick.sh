#!/usr/bin/env bash
# The edit-test loop: builds the game and the test programs of the layers
# given (every layer's when none is) in build/, then runs their quick tests:
# everything but the whole-board searches (...Slow), the end-to-end tests,
# the key storms and the package, which scripts/test.sh runs. Without a
# layer the fuzz targets' corpora and the layer check run too.
#   bash scripts/quick.sh            every layer
#   bash scripts/quick.sh model ui   the model's and the ui's tests
set -euo pipefail
cd "$(dirname "$0")/.."
layers=("$@")
if [ ${#layers[@]} -eq 0 ]; then
  # Every layer with a test program: a folder of tests/ with *_test.cpp
  # files, less the end-to-end tests and the storms.
  for folder in tests/*/; do
    layer=$(basename "$folder")
    case $layer in e2e | storm) continue ;; esac
    compgen -G "$folder*_test.cpp" >/dev/null && layers+=("$layer")
  done
  extra=(fuzz layers)
  targets=(fuzz_replays)
else
  extra=()
  targets=()
fi
for layer in "${layers[@]}"; do targets+=("${layer}_tests"); done
TARGETS="lumora ${targets[*]}" bash scripts/build.sh
all=("${layers[@]}" "${extra[@]}")
labels=$(IFS='|'; echo "${all[*]}")
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j "$((2 * $(nproc)))" -L "^($labels)\$"
