#!/usr/bin/env bash
# The desktop entry is valid and starts terval on a project file of our MIME type.
set -euo pipefail
entry=$1
desktop-file-validate "$entry"

fail=0
expect() {
  local line
  line=$(grep -E "^$1=" "$entry") || { echo "missing key $1"; fail=1; return; }
  [ "$line" = "$1=$2" ] || { echo "expected '$1=$2', found '$line'"; fail=1; }
}
expect Type Application
expect Name Terval
expect GenericName 'Capacità portante delle fondazioni'
expect Comment 'Capacità portante ammissibile di fondazioni superficiali'
expect Exec 'terval %f'
expect Icon terval
expect Terminal false
expect Categories 'Science;Engineering;'
expect MimeType 'application/x-terval-project;'
exit $fail
