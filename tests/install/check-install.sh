#!/bin/sh
# Usage: check-install.sh CMAKE CPACK BUILD_DIR PREFIX APP_ID VERSION
# Installs BUILD_DIR into a fresh PREFIX and checks what a desktop and a
# software centre will read there: the desktop entry and the metainfo pass
# their validators and point at files that exist, the icons are where the
# hicolor theme looks, and the manual page describes the commands. Then
# makes the .deb and has lintian, Debian's own checker, pass it.
# Exits 77 (skipped) when a validator is not installed.
set -eu
cmake=$1
cpack=$2
build=$3
prefix=$4
id=$5
version=$6

for tool in desktop-file-validate appstreamcli lintian; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (desktop-file-utils, appstream, lintian)"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix"

program=$prefix/bin/orvessa
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
png=$prefix/share/icons/hicolor/32x32/apps/$id.png
man=$prefix/share/man/man1/orvessa.1.gz
doc=$prefix/share/doc/orvessa

for file in "$desktop" "$metainfo" "$svg" "$png" "$man" "$doc/copyright" "$doc/changelog.gz"; do
  [ -f "$file" ] || fail "not installed: $file"
done
[ -x "$program" ] || fail "not installed as a program: $program"
[ "$failures" -eq 0 ] || exit 1

echo "--- desktop-file-validate $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"

echo "--- appstreamcli validate --no-net $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

# The entry starts the installed program and shows the installed icon.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "orvessa" ] || fail "Exec is '$(entry Exec)', not the installed program 'orvessa'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not the installed icon '$id'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

# The hicolor theme takes a 32x32 folder at its word.
case $(file -b "$png") in
  "PNG image data, 32 x 32,"*) ;;
  *) fail "$png is not a 32 x 32 PNG: $(file -b "$png")" ;;
esac
grep -q "<svg" "$svg" || fail "$svg is no SVG picture"

# The installed program runs and is the version the package says it is.
reported=$("$program" --version) || fail "'$program --version' failed"
[ "$reported" = "Orvessa $version" ] || fail "'$program --version' says '$reported', expected 'Orvessa $version'"

# The installed program finds its private libraries: render draws through
# one, and the window's resolves all it links.
"$program" render "$prefix/check-render.png" --size 32x24 --on 2002-12-14 ||
  fail "'$program render' failed: its library is not where the program looks"
window=$(find "$prefix" -name liborvessa_window.so)
if [ -z "$window" ]; then
  fail "the window's library liborvessa_window.so is not installed"
elif ldd "$window" | grep -q "not found"; then
  fail "$window links libraries that are not there: $(ldd "$window" | grep "not found")"
fi

# The manual page is made from --help: it has the commands and their options.
page=$(gzip -dc "$man") || fail "$man is not gzip-compressed"
printf '%s\n' "$page" | head -n 5 | grep -q '^\.TH ORVESSA "1"' || fail "$man has no .TH ORVESSA 1 header"
for text in horoscope 'orvessa render' 'trail\\-days' 'Orvessa.conf'; do
  printf '%s\n' "$page" | grep -q "$text" || fail "$man does not mention $text"
done

[ "$failures" -eq 0 ] || exit 1
echo "install into $prefix checked"

# The .deb, made as a packager makes it, passes lintian with no error and no
# warning (informational tags are not shown). The package is made beside the
# install check's prefix, not in the build folder.
packages=$prefix-deb
rm -rf "$packages"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$packages" >"$packages.log" 2>&1 ||
  { cat "$packages.log"; echo "FAIL: cpack -G DEB failed"; exit 1; }
deb=$packages/orvessa_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: cpack made no $deb"; exit 1; }
echo "--- lintian $deb"
lintian --no-cfg --fail-on error,warning "$deb" || fail "lintian rejects $deb"

[ "$failures" -eq 0 ] || exit 1
echo "the package $deb checked"
