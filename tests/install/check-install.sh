#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build tree into a scratch DESTDIR with prefix /usr and checks
# that a desktop would find everything: the program, its menu entry, its
# metainfo and its icon at every size, its licence, and that the entry's
# Exec= and Icon= name what was installed.
#
#   check-install.sh CMAKE BUILD_DIR BUILT_BINARY RESOURCES_DIR CONFIGURED_DIR LICENSE
set -u
cmake=$1 build=$2 built=$3 res=$4 configured=$5 licence=$6
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need appstreamcli appstream
need man man-db
app=org.pelorin.Pelorin
sizes="16 22 24 32 48 64 128 256"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
dest=$tmp/root
usr=$dest/usr
expected_files=""

if ! DESTDIR=$dest "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi

# Bytes of a file as unsigned decimals: bytes FILE SKIP COUNT
bytes() { od -An -tu1 -j"$2" -N"$3" "$1" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
# A big-endian 32-bit number at an offset, as PNG stores its width and height.
# shellcheck disable=SC2046 # the bytes, one argument each
be32() { set -- $(bytes "$1" "$2" 4); echo $(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 )); }

# The program: an executable ELF file, the very one this tree built.
bin=$usr/bin/pelorin
if [ ! -f "$bin" ] || [ ! -x "$bin" ]; then
    fail "no executable $bin"
else
    [ "$(bytes "$bin" 0 4)" = "127 69 76 70" ] || fail "$bin is not an ELF file"
    cmp -s "$bin" "$built" || fail "$bin differs from the built $built"
fi

# The print library, where the program looks for it on the first Print.
print_lib=$(cd "$usr" && find lib -path '*/pelorin/libpelorin_print.so' 2>/dev/null)
if [ -z "$print_lib" ]; then
    fail "no print library lib/.../pelorin/libpelorin_print.so"
else
    grep -qF "../$print_lib" "$bin" || fail "$bin does not look for its print library at ../$print_lib"
    expected_files="$expected_files $print_lib"
fi

desktop=$usr/share/applications/$app.desktop
metainfo=$usr/share/metainfo/$app.metainfo.xml
cmp -s "$desktop" "$res/$app.desktop" || fail "$desktop missing or not the file from resources/"
cmp -s "$metainfo" "$configured/$app.metainfo.xml" || fail "$metainfo missing or not the one configured from resources/"

# Debian's copyright file with the licence's terms, word for word.
doc=$usr/share/doc/pelorin
grep -q '^License: Expat$' "$doc/copyright" 2>/dev/null || fail "$doc/copyright missing or names no Expat licence"
terms=$(sed -n '/^Permission/,$p' "$licence" | tr -s ' \n' '  ')
copyright_terms=$(sed -n '/^ Permission/,$p' "$doc/copyright" | sed 's/^ \.$//; s/^ //' | tr -s ' \n' '  ')
[ -n "$terms" ] && [ "$terms" = "$copyright_terms" ] || fail "$doc/copyright does not carry the terms of $licence"

# The manual page, readable by man without a warning, and the changelog, both
# compressed as Debian wants them.
man1=$usr/share/man/man1/pelorin.1.gz
if [ ! -f "$man1" ]; then
    fail "no manual page $man1"
else
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man1" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || fail "man warns about $man1: $man_warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man1" 2>/dev/null | grep -q '^KEYS' || fail "$man1 has no KEYS section"
fi
gzip -t "$doc/changelog.Debian.gz" 2>/dev/null || fail "no gzipped $doc/changelog.Debian.gz"

# The menu entry's Exec= must start a program that was installed: either an
# absolute path inside the tree or a name found in the installed bin.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" 2>/dev/null | head -n 1)
exec_prog=${exec_line%% *}
if [ -z "$exec_prog" ]; then
    fail "no Exec= in $desktop"
else
    case $exec_prog in
        /*) target=$dest$exec_prog ;;
        *)  target=$usr/bin/$exec_prog ;;
    esac
    [ -f "$target" ] && [ -x "$target" ] || fail "Exec=$exec_line names $exec_prog, but $target is not an installed executable"
fi

# Icon= names a theme icon: a PNG of the right size in each size directory
# and the SVG in scalable.
icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null | head -n 1)
case $icon in
    "") fail "no Icon= in $desktop" ;;
    */*) fail "Icon=$icon is a path; it should name the theme icon" ;;
esac
expected_files="$expected_files bin/pelorin share/applications/$app.desktop share/metainfo/$app.metainfo.xml"
expected_files="$expected_files share/doc/pelorin/copyright share/doc/pelorin/changelog.Debian.gz"
expected_files="$expected_files share/man/man1/pelorin.1.gz share/lintian/overrides/pelorin"
for s in $sizes; do
    png=$usr/share/icons/hicolor/${s}x${s}/apps/$icon.png
    expected_files="$expected_files share/icons/hicolor/${s}x${s}/apps/$icon.png"
    if [ ! -f "$png" ]; then
        fail "no ${s}x${s} icon $png"
        continue
    fi
    [ "$(bytes "$png" 0 8)" = "137 80 78 71 13 10 26 10" ] || { fail "$png is not a PNG"; continue; }
    w=$(be32 "$png" 16) h=$(be32 "$png" 20)
    [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "$png is ${w}x${h}, not ${s}x${s}"
done
svg=$usr/share/icons/hicolor/scalable/apps/$icon.svg
expected_files="$expected_files share/icons/hicolor/scalable/apps/$icon.svg"
grep -q '<svg' "$svg" 2>/dev/null || fail "no SVG icon at $svg"

# The metainfo must point at this menu entry, or software centres cannot
# launch the program.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo" 2>/dev/null)
[ "$launchable" = "$app.desktop" ] || fail "metainfo launchable '$launchable' is not $app.desktop"

# Nothing else: no libraries, headers or test programs in the tree, and
# nothing outside the prefix.
actual=$(cd "$dest" && find . -type f -o -type l | sed 's:^\./usr/::' | sort)
# shellcheck disable=SC2086 # one name a word
wanted=$(printf '%s\n' $expected_files | sort)
extra=$(printf '%s\n' "$actual" | grep -vxF "$wanted")
[ -z "$extra" ] || fail "unexpected installed files: $(printf '%s\n' "$extra" | tr '\n' ' ')"

appstreamcli validate-tree --no-net --strict "$dest" || fail "appstreamcli validate-tree rejects the installed tree"

if [ $failures -ne 0 ]; then
    echo "Installed files:" >&2
    printf '%s\n' "$actual" | sed 's/^/  /' >&2
    exit 1
fi
echo "PASS: install tree ($(printf '%s\n' "$actual" | wc -l) files)"
