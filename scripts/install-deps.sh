#!/usr/bin/env bash
# Install the Debian 12 packages the game needs, skipping those already present.
# Runs apt-get as root, or through sudo.
#
#   scripts/install-deps.sh play   what building and playing the game needs
#   scripts/install-deps.sh test   that, and what the tests, benchmarks, the
#                                  Android side, the fuzz targets and the
#                                  Debian package need (the default)
set -euo pipefail

# Building and playing the game.
play_packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev fonts-ipafont-gothic libunibreak-dev
  nlohmann-json3-dev libssl-dev libvorbis-dev
)
# Testing, benchmarking and packaging it.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  clang libclang-rt-14-dev
  imagemagick
  dpkg-dev help2man lintian appstream desktop-file-utils
  emscripten chromium python3-fonttools librsvg2-bin
)

case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${1:-test}" = test ]; then
  # The browser tests' npm comes with Node (Debian's npm package, or Node's own).
  command -v npm >/dev/null 2>&1 || missing+=(npm)
  # Then their Node packages, as the lock file pins them.
  install_web_test_packages() {
    local dir=tests/web
    cd "$(dirname "$0")/.."
    if [ ! -d "$dir/node_modules/playwright-core" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules" ]; then
      (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) && touch "$dir/node_modules"
    fi
  }
  trap install_web_test_packages EXIT
fi

[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
