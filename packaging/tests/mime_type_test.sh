#!/usr/bin/env bash
# The MIME file is well-formed XML, update-mime-database gives *.qam our type, and the desktop
# database makes terval the handler of that type.
set -euo pipefail
mime_xml=$1
entry=$2
xmllint --noout "$mime_xml"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages" "$tmp/applications"
cp "$mime_xml" "$tmp/mime/packages/terval.xml"
# Errors in the file are reported on standard error; any of them fails the test. The folder is
# named in XDG_DATA_DIRS so that the tool does not warn it is outside the search path.
XDG_DATA_DIRS=$tmp update-mime-database "$tmp/mime" 2>"$tmp/mime-errors"
if [ -s "$tmp/mime-errors" ]; then cat "$tmp/mime-errors"; exit 1; fi
grep -qxF "50:application/x-terval-project:*.qam" "$tmp/mime/globs2" || {
  echo "globs2 does not map *.qam:"; cat "$tmp/mime/globs2"; exit 1; }
grep -qxF "application/x-terval-project" "$tmp/mime/types" || {
  echo "types lacks application/x-terval-project"; exit 1; }

cp "$entry" "$tmp/applications/terval.desktop"
update-desktop-database "$tmp/applications"
grep -qxF "application/x-terval-project=terval.desktop;" "$tmp/applications/mimeinfo.cache" || {
  echo "mimeinfo.cache:"; cat "$tmp/applications/mimeinfo.cache"; exit 1; }
