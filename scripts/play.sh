#!/usr/bin/env bash
# Builds the game alone (not the tests) and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS=lumora bash scripts/build.sh
exec ./build/lumora
