#!/usr/bin/env bash
# Build the game for a browser into build/web/ and serve it on
# http://127.0.0.1:8080/ (open it in a phone-sized window, or on a phone on
# the same machine). Arguments: --build-only to build and not serve.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The texts and sounds come from the native build.
cmake --preset default >/dev/null
cmake --build --preset default -j "${MATCHSTICK_JOBS:-$(nproc)}" --target localization sounds
# Emscripten's JavaScript optimiser finds its Node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web -j "${MATCHSTICK_JOBS:-$(nproc)}"
[ "${1:-}" = "--build-only" ] && exit 0

# A static server that sends .wasm as application/wasm.
exec python3 platform/web/serve.py build/web 8080
