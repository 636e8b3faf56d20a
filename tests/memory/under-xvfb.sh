#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program under a private X server of its own:
#
#   under-xvfb.sh PROGRAM [ARGUMENT...]
set -u
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need xvfb-run xvfb
need Xvfb xvfb
need xauth xauth
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
