#!/usr/bin/env bash
# A manual page names each of the given phrases (commands, keys, windows) in its rendered text.
set -euo pipefail
page=$1
shift
# One paragraph to a line: no phrase is broken or hyphenated at a line's end.
text=$(LC_ALL=C.UTF-8 MANWIDTH=4000 man -l "$page" 2>/dev/null | tr -s ' ')
fail=0
for phrase in "$@"; do
  grep -qF -- "$phrase" <<<"$text" || { echo "man page lacks \"$phrase\""; fail=1; }
done
exit $fail
