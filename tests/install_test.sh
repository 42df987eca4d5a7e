#!/usr/bin/env bash
# Installs the build into a temporary prefix as a packager would, checks that
# every file is where the desktop entry and the metainfo say, that the
# desktop's own validators accept both, that the manual page, the copyright and
# the changelog are as Debian wants them, and that the installed program starts.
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

# What Debian wants beside the program: the manual page and the changelog
# compressed by gzip -9n (best compression, no file name and no time in the
# header, so that a rebuild gives the same bytes), and the copyright.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[[ -n $version ]] || fail "no package version in $build/CPackConfig.cmake"
gzipped() {
    local file=$1 flags m1 m2 m3 m4 extra
    [[ -f $file ]] || fail "no $file"
    gzip -t "$file" 2>/dev/null || fail "$file is not gzip data"
    read -r _ _ _ flags m1 m2 m3 m4 extra < <(od -An -tu1 -N9 "$file")
    ((!(flags & 8))) || fail "$file holds a file name"
    ((m1 + m2 + m3 + m4 == 0)) || fail "$file holds a time"
    [[ $extra == 2 ]] || fail "$file is not compressed at the best level"
}
unfilled() {
    ! grep -q '@[A-Za-z_]*@' "$1" || fail "$1 keeps a name to be filled in"
}

page=$prefix/share/man/man1/quarzel.1.gz
gzipped "$page"
gzip -dc "$page" >"$prefix/quarzel.1"
unfilled "$prefix/quarzel.1"
grep -q "^\.TH QUARZEL 1 .*\"Quarzel $version\"" "$prefix/quarzel.1" ||
    fail "the manual page is not that of version $version"
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH/p' "$prefix/quarzel.1")
grep -q '^\.B quarzel$' <<<"$synopsis" || fail "the synopsis names no program"
grep -q '^\.RI \[ file \]$' <<<"$synopsis" || fail "the synopsis has no file argument"
# The file argument is told by the suffix and the type the MIME file
# registers, as roff writes them (a hyphen is \-).
suffix=$(sed -n 's:.*<glob pattern="\*\(.*\)"/>.*:\1:p' "$mime")
type=$(sed -n 's:.*<mime-type type="\(.*\)">.*:\1:p' "$mime")
grep -qxF ".I $suffix" "$prefix/quarzel.1" || fail "the manual page names no $suffix suffix"
grep -qF "${type//-/\\-}" "$prefix/quarzel.1" || fail "the manual page names no type $type"
if command -v lexgrog >/dev/null; then
    lexgrog "$page" >/dev/null || fail "the manual page's NAME line cannot be read by mandb"
fi
# Every warning groff knows, as a reader's man shows the compressed page.
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null) ||
        fail "man cannot show the manual page"
elif command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z "$prefix/quarzel.1" 2>&1) || fail "groff cannot set the manual page"
else
    warnings=
fi
[[ -z $warnings ]] || fail "the manual page is set with warnings: $warnings"

doc=$prefix/share/doc/quarzel
[[ -f $doc/copyright ]] || fail "no copyright at $doc/copyright"
unfilled "$doc/copyright"
[[ $(head -n1 "$doc/copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright is not in Debian's machine-readable form"
grep -q '^Files: \*$' "$doc/copyright" || fail "the copyright has no stanza for every file"
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" || fail "the copyright names no licence text"
gzipped "$doc/changelog.gz"
gzip -dc "$doc/changelog.gz" >"$prefix/changelog"
unfilled "$prefix/changelog"
[[ $(head -n1 "$prefix/changelog") == "quarzel ($version) "* ]] ||
    fail "the changelog's newest entry is not version $version"
if command -v dpkg-parsechangelog >/dev/null; then
    # dpkg only warns about a badly formed entry and reads on.
    complaints=$(dpkg-parsechangelog -l "$prefix/changelog" 2>&1 >/dev/null) ||
        fail "dpkg cannot read the changelog"
    [[ -z $complaints ]] || fail "dpkg reads the changelog with warnings: $complaints"
fi

desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli refuses the metainfo"

# The installed program starts, shows its main window and waits for the
# student until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/$program" >"$prefix/out.txt" 2>&1 || status=$?
[[ $status == 124 ]] || { cat "$prefix/out.txt" >&2; fail "the program ended with $status"; }
