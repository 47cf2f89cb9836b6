#!/usr/bin/env bash
# Builds the Debian package from a Release build (the release preset: build-release/, only the
# two programs and their manual pages), checks it with lintian, and leaves it in build-release/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The same configure and build as every other tree, compiler cache included.
scripts/build.sh --preset release "$@"
cd build-release
cpack -G DEB
deb=$(ls terval_*.deb)
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error "$deb"
echo "package.sh: build-release/$deb"
