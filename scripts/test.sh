#!/usr/bin/env bash
# Builds Lumora and runs every test: the whole suite (build/), the whole
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), and the Expert game's tests, clock thread included, under
# ThreadSanitizer (build-tsan/). A failed test or any sanitizer report fails
# the run. SANITIZERS=0 runs the plain suite only.
#
# The sanitized builds start with the plain one, at a lower priority: they
# take the cores whenever the plain build waits on a link or the end-to-end
# tests wait for the game's screens, and give them back to the plain build
# and its tests otherwise. A build's output goes to the log in its folder
# (build-asan/build.log), shown when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Twice as many tests as cores: the end-to-end tests spend most of their time
# waiting for the game's screens, and the others fill those gaps.
jobs=$((2 * $(nproc)))
# Each step says when it starts, so that a slow run shows where its time went.
step() { printf '\n=== %s (at %d min %d s)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60)); }

# The builds below run at once: install what they need before any starts.
bash scripts/install-deps.sh

# The sanitized builds are compiled with clang where it is installed: it
# instruments the code in half the time GCC takes, its tests run faster, and
# its AddressSanitizer, UndefinedBehaviorSanitizer and ThreadSanitizer are
# the originals of GCC's. The plain build stays with GCC, the compiler the
# game ships with.
sanitizer_compiler=()
if command -v clang++ >/dev/null; then sanitizer_compiler=(-DCMAKE_CXX_COMPILER=clang++); fi

# Starts a build in the background at a low priority, in a process group of
# its own that a failed run stops: build folder, targets, configure options.
# Its process is remembered under the folder's name.
declare -A building=()
background_build() {
  local folder=$1 targets=$2
  shift 2
  mkdir -p "$folder"
  # A new session is a scheduling group of its own, which the kernel shares
  # the cores with fairly whatever its processes' nice value: the group is
  # given the lower priority too, where the kernel groups sessions.
  TARGETS=$targets BUILD_DIR=$folder setsid bash -c \
    'if [ -w /proc/self/autogroup ]; then echo 10 >/proc/self/autogroup; fi
     exec nice -n 10 bash scripts/build.sh "$@"' build "$@" >"$folder/build.log" 2>&1 &
  building[$folder]=$!
}
stop_builds() {
  local pid
  for pid in "${building[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
trap stop_builds EXIT
# Waits for the build in folder; shows its log when it failed.
finish_build() {
  local folder=$1 status=0
  wait "${building[$folder]}" || status=$?
  unset "building[$folder]"
  if [ "$status" != 0 ]; then
    cat "$folder/build.log"
    echo "The build in $folder/ failed" >&2
    exit 1
  fi
}

if [ "${SANITIZERS:-1}" != 0 ]; then
  step "Building for AddressSanitizer, UndefinedBehaviorSanitizer and ThreadSanitizer in the background"
  background_build build-asan "" -DLUMORA_SANITIZE=ON "${sanitizer_compiler[@]}"
  background_build build-tsan expert_tests -DLUMORA_TSAN=ON "${sanitizer_compiler[@]}"
fi
step "The whole suite"
# Every warning is an error here, so none slips in unseen. Line tables are
# all a failure's stack needs, and build in two thirds of the time; the
# package strips the debug information anyway.
bash scripts/build.sh -DLUMORA_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j "$jobs")

if [ "${SANITIZERS:-1}" != 0 ]; then
  # Stop at the first report, with its stack.
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

  step "The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
  finish_build build-asan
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
