#!/usr/bin/env bash
# Builds Lumora and starts the game in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/lumora
