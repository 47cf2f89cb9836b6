#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) on every source file of src/ and app/, with the
# compile commands of a configured build folder (build/, or the one given as $1). Fails on any
# warning; prints only the findings. Source files named after the folder are checked one by one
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
# read without the target's precompiled headers (a copy of the compile commands without them):
# clang cannot read GCC's. Each run's findings are printed in one piece, so that parallel runs do
# not interleave their lines.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -E -e 's# -Winvalid-pch##g' \
  -e 's# (-Xclang )?-include(-pch)? (-Xclang )?[^ ]*/cmake_pch\.hxx(\.pch|\.gch)?##g' \
  "$dir/compile_commands.json" >"$work/compile_commands.json"
commands=$work
start=$SECONDS
if [ $# -gt 0 ]; then
  printf '%s\0' "$@" >"$work/inputs"
else
  # The whole tree is read one target at a time: one source per target that includes all of that
  # target's sources, so that the Qt and standard headers they share are parsed and matched once,
  # not once per source (most of the time of a run). The static analyzer treats the sources a file
  # named UnifiedSource-* includes as its own code, so it still follows every function of them.
  # The targets' sources are compiled one by one by the dev build, without precompiled headers
  # (CMakeLists.txt), so a header missing from a source's includes fails there.
  commands=$work/unified
  mkdir "$commands"
  awk -v out="$commands" '
    /^  "directory": / { directory = $0 }
    /^  "command": /   { command = $0 }
    /^  "file": /      { file = $0; sub(/^  "file": "/, "", file); sub(/",?$/, "", file) }
    /^}/ {
      if (file ~ /\/(src|app)\/.*\.cpp$/ && file !~ /_autogen\// &&
          match(command, /CMakeFiles\/[^ \/]+\.dir\//)) {
        target = substr(command, RSTART + 11, RLENGTH - 16)
        if (!(target in count)) {
          order[++targets] = target
          # The first source of the target gives the commands of all; its name becomes the
          # unified source'"'"'s.
          at = index(command, " -c " file)
          unified = out "/UnifiedSource-" target ".cpp"
          entry[target] = "{\n" directory "\n" substr(command, 1, at + 3) unified \
                          substr(command, at + 4 + length(file)) "\n  \"file\": \"" unified "\"\n}"
        }
        count[target]++
        printf "#include \"%s\" // NOLINT(bugprone-suspicious-include)\n", file \
          >> (out "/UnifiedSource-" target ".cpp")
      }
      directory = command = file = ""
    }
    END {
      printf "[\n" > (out "/compile_commands.json")
      for (i = 1; i <= targets; i++)
        printf "%s%s\n", entry[order[i]], (i < targets ? "," : "") >> (out "/compile_commands.json")
      printf "]\n" >> (out "/compile_commands.json")
      # The largest targets first, so that the last one to start is a short one.
      for (i = 1; i <= targets; i++) printf "%d %s\n", count[order[i]], order[i] > (out "/targets")
    }' "$work/compile_commands.json"
  sort -rn "$commands/targets" | while read -r _ target; do
    printf '%s\0' "$commands/UnifiedSource-$target.cpp"
  done >"$work/inputs"
fi
export TIDY="$tidy" TIDY_BUILD="$commands" TIDY_CONFIG="$PWD/.clang-tidy"
status=0
xargs -0 -n1 -P"$(nproc)" sh -c '
  if ! out=$("$TIDY" -p "$TIDY_BUILD" --config-file="$TIDY_CONFIG" --quiet "$1" 2>&1); then
    printf "%s\n" "$out"
    exit 1
  fi' tidy <"$work/inputs" || status=$?
if [ "$status" -ne 0 ]; then
  echo "tidy.sh: clang-tidy found problems (above)" >&2
  exit 1
fi
echo "tidy.sh: no findings ($((SECONDS - start)) s)"
