#!/usr/bin/env bash
# cmake --install into a fresh prefix puts exactly the expected files there, and what it
# installed works from there.
set -euo pipefail
build=$1
expected=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log"; exit 1; }

(cd "$tmp/prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/found"
LC_ALL=C sort "$expected" >"$tmp/wanted"
diff -u "$tmp/wanted" "$tmp/found" || { echo "install tree differs from $expected"; exit 1; }

p=$tmp/prefix
fail=0
for program in terval terval-batch; do
  [ -x "$p/bin/$program" ] || { echo "bin/$program is not executable"; fail=1; }
done
# The installed batch program runs on its own, away from the build tree.
# Read whole before it is matched: grep -q would close the pipe on the first line, and the help's
# later writes would then fail (a failed write is an error the program reports).
help=$("$p/bin/terval-batch" --help) && grep -q "^Usage: terval-batch" <<<"$help" || {
  echo "installed terval-batch --help failed"; fail=1; }

check_type() {
  local description
  description=$(file -b "$p/$1")
  [[ "$description" == $2* ]] || { echo "$1: '$description', expected '$2...'"; fail=1; }
}
check_type share/icons/hicolor/48x48/apps/terval.png "PNG image data, 48 x 48,"
check_type share/icons/hicolor/256x256/apps/terval.png "PNG image data, 256 x 256,"
check_type share/icons/hicolor/scalable/apps/terval.svg "SVG Scalable Vector Graphics image"
xmllint --noout "$p/share/icons/hicolor/scalable/apps/terval.svg" || fail=1
# Compressed with gzip -9n: no name and no time stamp, so that two builds give the same bytes.
for gz in share/man/man1/terval.1.gz share/man/man1/terval-batch.1.gz \
  share/doc/terval/changelog.Debian.gz; do
  check_type "$gz" "gzip compressed data, max compression, from Unix"
done
check_th() {
  gzip -dc "$p/share/man/man1/$1.1.gz" | head -1 | grep -q "^\.TH $2 1 " || {
    echo "the installed $1.1.gz does not start with its .TH line"; fail=1; }
}
check_th terval TERVAL
check_th terval-batch 'TERVAL\\-BATCH'
gzip -dc "$p/share/doc/terval/changelog.Debian.gz" | head -1 | grep -q '^terval (' || {
  echo "the installed changelog does not start with the package's entry"; fail=1; }
head -1 "$p/share/doc/terval/copyright" |
  grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || {
  echo "the installed copyright file is not in the machine-readable format"; fail=1; }
desktop-file-validate "$p/share/applications/terval.desktop" || fail=1
exit $fail
