#!/usr/bin/env bash
# A manual page renders without warnings under its header, NAME(1); with terval-batch given, it
# describes every option and exit status that terval-batch --help names.
set -euo pipefail
page=$1
header=$2
batch=${3:-}

warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 "$page" 2>&1)
if [ -n "$warnings" ]; then echo "$warnings"; exit 1; fi
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
first=$(head -1 <<<"$text")
[[ "$first" == "$header "* ]] || { echo "no $header header: $first"; exit 1; }
[ -n "$batch" ] || exit 0

help=$("$batch" --help)
options=$(grep -oE -- '(^|[ ,])--?[a-z][a-z0-9-]*' <<<"$help" | tr -d ' ,' | sort -u)
[ -n "$options" ] || { echo "no options found in --help"; exit 1; }
fail=0
for option in $options; do
  grep -qE -- "(^|[ ,])$option( |,|$)" <<<"$text" || { echo "man page lacks $option"; fail=1; }
done
for status in 0 2 64 74; do
  grep -qE "^ +$status +[A-Z]" <<<"$text" || { echo "man page lacks exit status $status"; fail=1; }
done
exit $fail
