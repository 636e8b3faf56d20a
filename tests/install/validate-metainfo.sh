#!/bin/sh
# SPDX-License-Identifier: MIT
# The AppStream metainfo must validate offline; --strict turns warnings into a
# failure (pedantic hints stay allowed).
set -u
metainfo=$1
if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "FAIL: appstreamcli not found; install the Debian package appstream" >&2
    exit 1
fi
if ! appstreamcli validate --no-net --strict --explain "$metainfo"; then
    echo "FAIL: $metainfo does not validate cleanly" >&2
    exit 1
fi
echo "PASS: $metainfo"
