#!/usr/bin/env bash
# Builds the Debian package from a Release build (the release preset: build-release/, only the
# two programs and their manual pages), checks it with lintian, and leaves it in build-release/.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$PWD")}
fi
cmake --preset release "${launcher[@]}" "$@"
cmake --build --preset release -j"$(nproc)"
cd build-release
cpack -G DEB
deb=$(ls terval_*.deb)
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error "$deb"
echo "package.sh: build-release/$deb"
