#!/usr/bin/env bash
# cpack -G DEB makes a package named terval that holds exactly the installed files under /usr,
# depends on the Qt 6 runtime libraries and passes lintian without an error.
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
# The package's version is the one of its changelog's top entry.
top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/terval/changelog.Debian.gz |
  gzip -dc | head -1)
[ "$top" = "terval ($(field Version)) unstable; urgency=medium" ] || {
  echo "Version $(field Version), changelog: $top"; fail=1; }
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -qE "(^|, )$library \(>= 6" <<<"$depends" || {
    echo "Depends lacks $library: $depends"; fail=1; }
done
# The stripped programs in the package still run.
dpkg-deb -x "$deb" "$tmp/root"
# Read whole before it is matched: grep -q would close the pipe on the first line, and the help's
# later writes would then fail (a failed write is an error the program reports).
help=$("$tmp/root/usr/bin/terval-batch" --help) && grep -q "^Usage: terval-batch" <<<"$help" || {
  echo "terval-batch from the package does not run"; fail=1; }
# lintian, where installed (setup.sh installs it), finds no error; its other findings are shown.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" || { echo "lintian reports errors"; fail=1; }
fi
exit $fail
