#!/usr/bin/env bash
# cpack -G DEB makes a package named terval that holds exactly the installed files under /usr
# and depends on the Qt 6 runtime libraries.
set -euo pipefail
build=$1
expected=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb:"; ls "$tmp"; exit 1; }
deb=${debs[0]}

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort >"$tmp/found"
sed 's|^|usr/|' "$expected" | LC_ALL=C sort >"$tmp/wanted"
diff -u "$tmp/wanted" "$tmp/found" || { echo "package contents differ"; exit 1; }

fail=0
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = terval ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Section)" = science ] || { echo "Section: $(field Section)"; fail=1; }
[ -n "$(field Maintainer)" ] || { echo "no Maintainer"; fail=1; }
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -qE "(^|, )$library \(>= 6" <<<"$depends" || {
    echo "Depends lacks $library: $depends"; fail=1; }
done
# The stripped programs in the package still run.
dpkg-deb -x "$deb" "$tmp/root"
"$tmp/root/usr/bin/terval-batch" --help | grep -q "^Usage: terval-batch" || {
  echo "terval-batch from the package does not run"; fail=1; }
exit $fail
