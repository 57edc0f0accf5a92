#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need,
# and the browser test's npm packages (package-lock.json, into
# node_modules/). Idempotent: does nothing when all are present, and runs
# apt-get update only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build clang-format
  libsdl2-dev libbullet-dev libsqlite3-dev libtweeny-dev nlohmann-json3-dev
  libglm-dev libstb-dev fonts-dejavu-core libcli11-dev
  libgl-dev libgles-dev libegl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool python3 sox
  clang libclang-rt-14-dev
  emscripten dpkg-dev debian-archive-keyring chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# node and npm may come from elsewhere than Debian (a newer node ships its
# own npm); Debian's are installed only when there is none.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

npm_packages() {
  cd "$(dirname "$0")/.."
  if [ ! -f node_modules/.torvane-lock ] || ! cmp -s package-lock.json node_modules/.torvane-lock; then
    echo "install-deps: installing the browser test's npm packages"
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.torvane-lock
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  npm_packages
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=900 --no-install-recommends "${missing[@]}"
npm_packages
