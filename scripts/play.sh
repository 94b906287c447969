#!/usr/bin/env bash
# Install what is missing, build, and start the game. Arguments go to the game
# (for example: scripts/play.sh --lang ja --stage 1-1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/default/platform/sdl/matchstick "$@"
