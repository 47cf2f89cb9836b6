#!/usr/bin/env bash
# The full pipeline, as CI runs it: set-up, build, clang-tidy on every source file, every test;
# then the tests once more under ASan + UBSan, and the project-file reader under libFuzzer.
#
# --quick: the inner loop. One build (build/), clang-tidy only on the sources changed since main
# (committed or not), every test but the package build. No sanitizer or fuzz tree.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 64
    ;;
esac
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
scripts/build.sh --preset dev

# The sources of src/ and app/ that differ from main: committed on this branch, changed in the
# working tree, or new. A changed header brings the source file of the same name.
changed_sources() {
  local base=""
  base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null) || true
  {
    git diff --name-only "${base:-HEAD}" -- src app
    git ls-files --others --exclude-standard -- src app
  } | sed -n -E 's/\.(cpp|h)$/.cpp/p' | sort -u | while read -r f; do
    if [ -f "$f" ]; then printf '%s\n' "$f"; fi
  done
}

if [ "$quick" -eq 1 ]; then
  mapfile -t changed < <(changed_sources)
  if [ ${#changed[@]} -eq 0 ]; then
    echo "test.sh: no source of src/ or app/ changed since main; clang-tidy skipped"
  else
    scripts/tidy.sh build "${changed[@]}"
  fi
  ctest --preset quick -j"$(nproc)"
  exit
fi

# The checks of .clang-tidy, where clang-tidy is installed (setup.sh installs it). They read the
# dev tree only, so they run beside its tests and the sanitizer build, filling the cores those
# leave idle (configuring, linking, the last tests); their findings are shown when they are done.
# A failure before they are done stops them too (their own process group).
tidy_pid=""
tidy_log=$(mktemp)
trap 'if [ -n "$tidy_pid" ]; then kill -- "-$tidy_pid" 2>/dev/null || true; fi; rm -f "$tidy_log"' EXIT
if command -v clang-tidy >/dev/null 2>&1; then
  setsid scripts/tidy.sh build >"$tidy_log" 2>&1 &
  tidy_pid=$!
fi
ctest --preset dev -j"$(nproc)"
scripts/build.sh --preset asan
ctest --preset asan -j"$(nproc)"
if [ -n "$tidy_pid" ]; then
  tidy_status=0
  wait "$tidy_pid" || tidy_status=$?
  tidy_pid=""
  cat "$tidy_log"
  [ "$tidy_status" -eq 0 ] || exit "$tidy_status"
fi
# The project-file reader under libFuzzer, briefly, where clang is installed.
if command -v clang++ >/dev/null 2>&1; then
  scripts/build.sh --preset fuzz
  ctest --preset fuzz
fi
