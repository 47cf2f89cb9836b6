#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) on every source file of src/ and app/, with the
# compile commands of a configured build folder (build/, or the one given as $1). Fails on any
# warning; prints only the files that have some. Source files named after the folder are checked
# instead of all: scripts/tidy.sh build src/io/project_file.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || {
  echo "tidy.sh: clang-tidy is not installed (scripts/setup.sh installs it)" >&2
  exit 2
}
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "tidy.sh: no $dir/compile_commands.json; build first (scripts/build.sh $dir)" >&2
  exit 2
fi
# The files are checked after a build, so that the sources Qt generates (moc) exist. Each file is
# read as written, without the target's precompiled headers (a copy of the compile commands without
# them): clang cannot read GCC's, and a header missing from a source's includes must show. Each
# file's findings are printed in one piece, so that parallel runs do not interleave their lines.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -E -e 's# -Winvalid-pch##g' \
  -e 's# (-Xclang )?-include(-pch)? (-Xclang )?[^ ]*/cmake_pch\.hxx(\.pch|\.gch)?##g' \
  "$dir/compile_commands.json" >"$commands/compile_commands.json"
export TIDY="$tidy" TIDY_BUILD="$commands"
start=$SECONDS
status=0
if [ $# -gt 0 ]; then printf '%s\0' "$@"; else find src app -name '*.cpp' -print0 | sort -z; fi |
  xargs -0 -n1 -P"$(nproc)" sh -c '
    if ! out=$("$TIDY" -p "$TIDY_BUILD" --quiet "$1" 2>&1); then
      printf "%s\n" "$out"
      exit 1
    fi' tidy || status=$?
if [ "$status" -ne 0 ]; then
  echo "tidy.sh: clang-tidy found problems (above)" >&2
  exit 1
fi
echo "tidy.sh: no findings ($((SECONDS - start)) s)"
