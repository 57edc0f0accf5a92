#!/usr/bin/env bash
# Builds the browser build's one compiled dependency, Bullet, for
# WebAssembly from Debian's source package, inside the build tree:
#   scripts/web-deps.sh DIR
# leaves DIR/prefix/{include,lib} with Bullet's three libraries and the
# header-only libraries the game uses (linked from the installed Debian
# packages). Nothing outside DIR changes: the deb-src entry and the package
# lists apt needs live in DIR/apt, derived from this machine's own sources.
# A second run with everything in place does nothing.
set -euo pipefail
DIR=$(mkdir -p "${1:?usage: web-deps.sh DIR}" && cd "$1" && pwd)
PREFIX=$DIR/prefix
STAMP=$PREFIX/.bullet-done
JOBS=${JOBS:-4}

headers() {
  mkdir -p "$PREFIX/include"
  local h
  for h in nlohmann glm tweeny CLI stb; do
    [ -e "/usr/include/$h" ] || { echo "web-deps: /usr/include/$h missing" >&2; exit 1; }
    ln -sfn "/usr/include/$h" "$PREFIX/include/$h"
  done
}

if [ -f "$STAMP" ]; then headers; exit 0; fi

APT=$DIR/apt
mkdir -p "$APT/sources" "$APT/lists/partial" "$DIR/src"
# deb-src twins of the machine's Debian entries (deb822 or one-line form).
: > "$APT/sources/debian-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian-archive-keyring\|/debian' "$f" || continue
  sed -e 's/^Types: deb$/Types: deb-src/' "$f" >> "$APT/sources/debian-src.sources"
  echo >> "$APT/sources/debian-src.sources"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list > "$APT/sources/debian-src.list"
fi
APTOPT=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$APT/sources"
        -o "Dir::State::Lists=$APT/lists" -o DPkg::Lock::Timeout=900)
if ! ls "$APT"/lists/*Sources* >/dev/null 2>&1; then
  echo "web-deps: reading the source package lists"
  apt-get "${APTOPT[@]}" update -qq
fi

cd "$DIR/src"
if ! ls -d bullet-*/ >/dev/null 2>&1; then
  echo "web-deps: fetching Debian's bullet source package"
  apt-get "${APTOPT[@]}" source --download-only -qq bullet
  dpkg-source --no-check -x bullet_*.dsc >/dev/null
fi
SRC=$(ls -d "$DIR"/src/bullet-*/ | head -1)

echo "web-deps: building Bullet for WebAssembly"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S "$SRC" -B "$DIR/bullet-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_CXX_FLAGS="-fwasm-exceptions" \
  -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
  -DBUILD_CLSOCKET=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DINSTALL_LIBS=ON \
  -DUSE_DOUBLE_PRECISION=OFF >/dev/null
cmake --build "$DIR/bullet-build" -j "$JOBS" --target LinearMath BulletCollision BulletDynamics
mkdir -p "$PREFIX/lib" "$PREFIX/include/bullet"
find "$DIR/bullet-build" -name 'lib*.a' \( -name 'libLinearMath.a' -o -name 'libBulletCollision.a' \
  -o -name 'libBulletDynamics.a' \) -exec cp {} "$PREFIX/lib/" \;
(cd "$SRC/src" && find . -name '*.h' -exec cp --parents {} "$PREFIX/include/bullet/" \;)
headers
touch "$STAMP"
