#!/usr/bin/env bash
# Install what playing needs, build the game alone (no tests or benchmarks) on
# every core, and start it. Arguments go to the game (for example:
# scripts/play.sh --lang ja --stage 1-1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play -j "$(nproc)" --target matchstick
exec build/play/platform/sdl/matchstick "$@"
