#!/bin/sh
# SPDX-License-Identifier: MIT
# The AppStream metainfo must validate offline; --strict turns warnings into a
# failure (pedantic hints stay allowed).
set -u
metainfo=$1
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need appstreamcli appstream
if ! appstreamcli validate --no-net --strict --explain "$metainfo"; then
    echo "FAIL: $metainfo does not validate cleanly" >&2
    exit 1
fi
echo "PASS: $metainfo"
