#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run as root in a checkout that another user owns, the scripts that build
# leave everything they make there to that user; scripts/run builds only
# the program; .ci/run works from any folder.
#
# The scripts run in a scratch copy of the checkout given to nobody, with
# stubs on the PATH for cmake, ctest, cpack and xvfb-run that make the
# folders and files a build would, and a stub scripts/setup: nothing is
# built or installed, and it takes a second. It needs root, which alone can
# give files away.
#
#   builds-belong-to-owner.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: only root can run a script in a checkout another user owns"
    exit 77
fi
owner=65534:65534

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
checkout=$scratch/checkout
stubs=$scratch/stubs
mkdir -p "$checkout/.ci" "$stubs"
cp -r "$source_dir/scripts" "$checkout/"
cp "$source_dir/.ci/run" "$checkout/.ci/"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/setup"
printf '#!/bin/sh\npwd >"%s"\n' "$scratch/fresh-check-ran-in" >"$checkout/scripts/fresh-check"
chown -R "$owner" "$checkout"

calls=$scratch/calls
# cmake -S . -B DIR makes DIR's cache; cmake --build DIR ... its program.
cat >"$stubs/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >>"$calls"
if [ "\$1" = --build ]; then
    mkdir -p "\$2/app" && printf '#!/bin/sh\nexit 0\n' >"\$2/app/pelorin" && chmod +x "\$2/app/pelorin"
else
    while [ "\$#" -gt 0 ] && [ "\$1" != -B ]; do shift; done
    mkdir -p "\$2/CMakeFiles" && : >"\$2/CMakeCache.txt"
fi
STUB
cat >"$stubs/ctest" <<'STUB'
#!/bin/sh
mkdir -p "$2/Testing/Temporary" && : >"$2/Testing/Temporary/LastTest.log"
STUB
cat >"$stubs/cpack" <<'STUB'
#!/bin/sh
: >pelorin_1_amd64.deb
echo "CPack: - package: $PWD/pelorin_1_amd64.deb generated."
STUB
cat >"$stubs/xvfb-run" <<'STUB'
#!/bin/sh
while [ "${1#-}" != "$1" ]; do shift; done
exec "$@"
STUB
chmod +x "$stubs"/*

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for script in run test-sanitized package; do
    if ! (cd / && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$stubs:$PATH" \
        bash "$checkout/scripts/$script" >"$scratch/$script.log" 2>&1); then
        fail "scripts/$script failed:"
        sed 's/^/  | /' "$scratch/$script.log" >&2
    fi
done
for folder in build build-asan build-release; do
    [ -d "$checkout/$folder" ] || fail "no $folder was made"
done
mapfile -t roots < <(find "$checkout" ! -uid 65534 -printf '%P\n' | sort)
[ ${#roots[@]} -eq 0 ] || fail "left to root in the checkout: ${roots[*]}"

builds=$(grep -E '^cmake --build build ' "$calls" || true)
[ "$builds" = "cmake --build build --parallel $(nproc) --target pelorin" ] \
    || fail "scripts/run built '$builds', not only the program"

(cd / && bash "$checkout/.ci/run") || true
[ "$(cat "$scratch/fresh-check-ran-in" 2>/dev/null)" = "$checkout" ] \
    || fail ".ci/run, started from /, ran fresh-check in '$(cat "$scratch/fresh-check-ran-in" 2>/dev/null)'"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: every folder the scripts made belongs to the checkout's owner; run builds only the program"
