#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1 with extra CMake arguments after it).
# With --preset NAME (dev, asan or fuzz from CMakePresets.json), the folder and settings of that
# preset instead, extra CMake arguments after it: scripts/build.sh --preset asan
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
# A compiler cache, where one is installed, makes rebuilds of several trees cheap.
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$PWD")}
  # A source the cache has not seen costs only what the compiler writes anyway: its dependencies
  # come from the compiler's own list (-MD), not from a second run of the preprocessor.
  export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
fi
if [ "${1:-}" = --preset ]; then
  preset=${2:?build.sh: --preset needs a name (dev, asan, fuzz)}
  shift 2
  cmake --preset "$preset" "${launcher[@]}" "$@"
  cmake --build --preset "$preset" -j"$(nproc)"
  exit
fi
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
cmake --build "$dir" -j"$(nproc)"
