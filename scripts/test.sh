#!/usr/bin/env bash
# Install what is missing, build, and run every test (unit, flow and the
# content check over the shipped stages), then the browser build played in
# Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh
ctest --preset default -j "$(nproc)"
scripts/web.sh --build-only
(cd tests/web && npm test)
