#!/bin/sh
# SPDX-License-Identifier: MIT
# The menu entry must pass desktop-file-validate with no error and no warning
# (the tool exits 0 on warnings, so its output decides). Hints are allowed.
set -u
desktop=$1
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need desktop-file-validate desktop-file-utils
out=$(desktop-file-validate "$desktop" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ] || printf '%s\n' "$out" | grep -Eq '(error|warning):'; then
    echo "FAIL: $desktop does not validate cleanly" >&2
    exit 1
fi
echo "PASS: $desktop"
