#!/usr/bin/env bash
# Sets up, builds, runs clang-tidy and every test; then the tests once more under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
scripts/build.sh build -DTERVAL_WERROR=ON
# The checks of .clang-tidy, where clang-tidy is installed (setup.sh installs it).
if command -v clang-tidy >/dev/null 2>&1; then
  scripts/tidy.sh build
fi
(cd build && ctest --output-on-failure -j"$(nproc)")
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTERVAL_SANITIZE=ON -DTERVAL_BENCH=OFF \
  -DTERVAL_WERROR=ON
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
# The project-file reader under libFuzzer, briefly, where clang is installed.
if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTERVAL_FUZZ=ON -DTERVAL_BENCH=OFF -DTERVAL_WERROR=ON >/dev/null
  cmake --build build-fuzz --target fuzz_project_file -j"$(nproc)"
  (cd build-fuzz && ctest --output-on-failure -R '^fuzz_')
fi
