#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package from this (already built) tree into a scratch
# directory and checks its name, control fields, dependencies and contents,
# that lintian finds nothing (pedantic tags included) and that the program
# carries Debian's hardening.
#
#   check-deb.sh CPACK BUILD_DIR VERSION
#
# VERSION is the package's: the project's version and the Debian revision.
set -u
cpack=$1 build=$2 version=$3
app=org.pelorin.Pelorin

# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need dpkg-deb dpkg
need dpkg dpkg
need dpkg-shlibdeps dpkg-dev
need file file
need lintian lintian
need hardening-check devscripts
need objdump binutils

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
fi

arch=$(dpkg --print-architecture)
deb=$tmp/pelorin_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
    echo "FAIL: no $deb; cpack made: $(cd "$tmp" && echo *.deb)" >&2
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pelorin ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
for f in Maintainer Section Description; do
    [ -n "$(field $f)" ] || fail "no $f field"
done

# Package names in Depends, one per line, without versions or alternatives.
depends=$(field Depends)
names=$(printf '%s\n' "$depends" | tr ',|' '\n' | sed 's/(.*//; s/^ *//; s/ *$//' | sort -u)
# And the names those packages provide: Debian 13 renamed libqt6core6 to
# libqt6core6t64 (the 64-bit time_t transition), which provides the old name.
provided=$(for pkg in $names; do dpkg-query -W -f '${Provides}\n' "$pkg" 2>/dev/null; done |
    tr ',' '\n' | sed 's/(.*//; s/^ *//; s/ *$//')
names=$(printf '%s\n' "$names" "$provided" | sed '/^$/d' | sort -u)
# The first six come from dpkg-shlibdeps reading the binary, under their
# own names or provided; the rest are what Qt and the layout load at run time.
for pkg in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libc6 libstdc++6 \
           qt6-qpa-plugins fonts-dejavu-core fonts-liberation fonts-comic-neue fonts-roboto-slab; do
    printf '%s\n' "$names" | grep -qxF "$pkg" || fail "Depends lacks $pkg"
done
# Qt's own catalogues, which translate its standard dialogs.
printf '%s\n' "$names" | grep -qxF qt6-translations-l10n || fail "Depends lacks qt6-translations-l10n"

# Contents: the installed files under /usr, owned by root, the program
# executable by everyone.
listing=$(dpkg-deb -c "$deb")
paths=$(printf '%s\n' "$listing" | awk '{print $6}')
for p in ./usr/bin/pelorin ./usr/share/applications/$app.desktop \
         ./usr/share/metainfo/$app.metainfo.xml ./usr/share/doc/pelorin/copyright \
         ./usr/share/doc/pelorin/changelog.Debian.gz ./usr/share/man/man1/pelorin.1.gz \
         ./usr/share/lintian/overrides/pelorin ./usr/share/icons/hicolor/scalable/apps/$app.svg; do
    printf '%s\n' "$paths" | grep -qxF "$p" || fail "package lacks $p"
done
for s in 16 22 24 32 48 64 128 256; do
    p=./usr/share/icons/hicolor/${s}x${s}/apps/$app.png
    printf '%s\n' "$paths" | grep -qxF "$p" || fail "package lacks $p"
done
printf '%s\n' "$paths" | grep -q '^\./usr/lib/\(.*/\)\?pelorin/libpelorin_print\.so$' || fail "package lacks the print library"
outside=$(printf '%s\n' "$paths" | grep -v -e '^\./$' -e '^\./usr/$' -e '^\./usr/share/' -e '^\./usr/bin/' \
    -e '^\./usr/lib/\([^/]*/\)\?$' -e '^\./usr/lib/\(.*/\)\?pelorin/')
[ -z "$outside" ] || fail "files outside /usr/bin, /usr/share and the program's own /usr/lib folder:" \
    "$(printf '%s\n' "$outside" | tr '\n' ' ')"
printf '%s\n' "$listing" | awk '$2 != "root/root"' | grep -q . && fail "files not owned by root/root"
printf '%s\n' "$listing" | awk '$6 == "./usr/bin/pelorin" {print $1}' | grep -qx -- '-rwxr-xr-x' \
    || fail "/usr/bin/pelorin is not -rwxr-xr-x"

# lintian, pedantic: any tag that is not overridden, with its reason, in the
# package's own overrides fails.
if ! lintian --pedantic --display-info --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "$deb" >"$tmp/lintian.log" 2>&1; then
    cat "$tmp/lintian.log" >&2
    fail "lintian reports the tags above"
fi

# The program as packaged: stack protector, read-only relocations with
# immediate binding, and the rest of Debian's hardening.
#  - Control flow integrity: Debian's start files (Scrt1.o, crti.o, crtn.o;
#    on Debian 12 and 13 alike) carry no IBT/SHSTK property, so the linker leaves it off every
#    program built there; the check is that the program's own code was
#    compiled with -fcf-protection (its functions start with endbr64).
#  - Fortify Source: the program calls memcpy and memmove only where the
#    size is not known when compiling, so there is no checked variant to
#    call and hardening-check finds "only unprotected functions"; any other
#    unprotected function fails.
#  - Any other feature is judged against Debian's own dpkg as this release
#    builds it: what /usr/bin/dpkg lacks too, no package here can have.
#    Debian 13's hardening-check adds "Branch Protection", which it finds in
#    no amd64 program, dpkg included.
dpkg-deb -x "$deb" "$tmp/root"
bin=$tmp/root/usr/bin/pelorin
debians_own=$(hardening-check /usr/bin/dpkg 2>&1 | sed -n 's/^ \([^:]*\): no\b.*/\1/p')
hardening=$(hardening-check --verbose --nocfprotection --nofortify "$bin" 2>&1)
printf '%s\n' "$hardening"
missing=$(printf '%s\n' "$hardening" | grep -v '(ignored)$' | sed -n 's/^ \([^:]*\): no\b.*/\1/p')
printf '%s\n' "$missing" | while IFS= read -r feature; do
    [ -n "$feature" ] || continue
    if printf '%s\n' "$debians_own" | grep -qxF "$feature"; then
        echo "note: no $feature, as in Debian's own /usr/bin/dpkg"
    else
        echo "$feature"
    fi
done >"$tmp/unhardened"
grep '^note: ' "$tmp/unhardened"
unhardened=$(grep -v '^note: ' "$tmp/unhardened" | tr '\n' ',' | sed 's/,$//; s/,/, /g')
[ -z "$unhardened" ] || fail "not hardened: $unhardened (a Debug build, or one configured with" \
    "-DPELORIN_HARDENING=OFF, is not hardened)"
if ! printf '%s\n' "$hardening" | grep -q '^ Fortify Source functions: yes'; then
    unprotected=$(printf '%s\n' "$hardening" | sed -n 's/^\tunprotected: //p' | grep -vx -e memcpy -e memmove)
    [ -z "$unprotected" ] || fail "unprotected libc functions: $(printf '%s\n' "$unprotected" | tr '\n' ' ')"
fi
objdump -d --no-show-raw-insn "$bin" | grep -q 'endbr64' || fail "$bin has no endbr64: not built with -fcf-protection"

if [ $failures -ne 0 ]; then
    dpkg-deb -I "$deb" >&2
    printf '%s\n' "$listing" >&2
    exit 1
fi
echo "PASS: $(basename "$deb")"
echo "Depends: $depends"
