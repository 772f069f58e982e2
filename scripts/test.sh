#!/usr/bin/env bash
# Builds Lumora and runs every test: the whole suite (build/), the whole
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), and the Expert game's tests, clock thread included, under
# ThreadSanitizer (build-tsan/). A failed test or any sanitizer report fails
# the run. SANITIZERS=0 runs the plain suite only.
#
# Each build after the first runs while the tests of the one before it run:
# the end-to-end tests spend most of their time waiting for the game's
# screens, and the compiler fills those gaps. A build's output goes to the
# log in its folder (build-asan/build.log), shown when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Twice as many tests as cores: the end-to-end tests spend most of their time
# waiting for the game's screens, and the others fill those gaps.
jobs=$((2 * $(nproc)))
# Each step says when it starts, so that a slow run shows where its time went.
step() { printf '\n=== %s (at %d min %d s)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60)); }

# Starts a build in the background, in a process group of its own that a
# failed run stops: build folder, targets, configure options.
building=
background_build() {
  local folder=$1 targets=$2
  shift 2
  mkdir -p "$folder"
  TARGETS=$targets BUILD_DIR=$folder setsid bash scripts/build.sh "$@" >"$folder/build.log" 2>&1 &
  building=$!
}
stop_build() { if [ -n "$building" ]; then kill -- "-$building" 2>/dev/null || true; fi; }
trap stop_build EXIT
# Waits for the build started last; shows its log when it failed.
finish_build() {
  local folder=$1 status=0
  wait "$building" || status=$?
  building=
  if [ "$status" != 0 ]; then
    cat "$folder/build.log"
    echo "The build in $folder/ failed" >&2
    exit 1
  fi
}

step "The whole suite"
# Every warning is an error here, so none slips in unseen.
bash scripts/build.sh -DLUMORA_WERROR=ON
if [ "${SANITIZERS:-1}" != 0 ]; then
  step "Building for AddressSanitizer and UndefinedBehaviorSanitizer in the background"
  background_build build-asan "" -DLUMORA_SANITIZE=ON
fi
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j "$jobs")

if [ "${SANITIZERS:-1}" != 0 ]; then
  # Stop at the first report, with its stack.
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

  step "The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
  finish_build build-asan
  step "Building for ThreadSanitizer in the background"
  background_build build-tsan expert_tests -DLUMORA_TSAN=ON
  # The package is checked once, from the plain build: lintian on a
  # sanitized binary checks nothing more.
  (cd build-asan && ctest --output-on-failure -j "$jobs" -LE '^package$')

  step "The Expert game and its clock under ThreadSanitizer"
  finish_build build-tsan
  # ThreadSanitizer wants the address layout it knows: no randomisation,
  # where the system lets us turn it off.
  norandom=()
  if setarch "$(uname -m)" -R true 2>/dev/null; then norandom=(setarch "$(uname -m)" -R); fi
  (cd build-tsan && "${norandom[@]}" ctest --output-on-failure -j "$jobs" -L '^expert')
fi
step "Done"
