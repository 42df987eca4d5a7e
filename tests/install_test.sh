#!/usr/bin/env bash
# Installs the build into a temporary prefix as a packager would, checks that
# every file is where the desktop entry and the metainfo say, that the
# desktop's own validators accept both, and that the installed program starts.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "install test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.quarzel.Quarzel
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $desktop ]] || fail "no desktop entry at $desktop"
[[ -f $metainfo ]] || fail "no metainfo at $metainfo"
for picture in quarzel.png quarzel_key.png; do
    [[ -f $prefix/share/quarzel/$picture ]] || fail "no $picture"
done

# What the desktop entry names.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $prefix/bin/$program ]] || fail "Exec=$program is not in bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for side in 16 22 24 32 48 64 128 256; do
    file=$prefix/share/icons/hicolor/${side}x${side}/apps/$icon.png
    [[ -f $file ]] || fail "no icon $file"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$file")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [[ $width == "$side" && $height == "$side" ]] || fail "$file is $width x $height"
done
grep -q '^Categories=.*Education;' "$desktop" || fail "not in Education"
grep -q '^Categories=.*Science;' "$desktop" || fail "not in Science"

# What the metainfo names.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ -f $prefix/share/applications/$launchable ]] || fail "no launchable $launchable"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[[ -x $prefix/bin/$binary ]] || fail "no binary $binary"

# Diagram files: their type is registered, and the program opens them.
mime=$prefix/share/mime/packages/$id.xml
[[ -f $mime ]] || fail "no MIME type at $mime"
grep -q '<mime-type type="application/x-quarzel-diagram">' "$mime" || fail "no diagram type"
grep -q '<glob pattern="\*.quarzel"/>' "$mime" || fail "no *.quarzel glob"
grep -q '^MimeType=.*application/x-quarzel-diagram;' "$desktop" || fail "the entry opens no diagrams"
grep -q '^Exec=[^ ]* %f$' "$desktop" || fail "the entry passes no file"
grep -q '<mediatype>application/x-quarzel-diagram</mediatype>' "$metainfo" ||
    fail "the metainfo lists no diagram type"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" 2>/dev/null || fail "update-mime-database refuses the type"
fi

desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli refuses the metainfo"

# The installed program starts, shows its main window and waits for the
# student until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/$program" >"$prefix/out.txt" 2>&1 || status=$?
[[ $status == 124 ]] || { cat "$prefix/out.txt" >&2; fail "the program ended with $status"; }
