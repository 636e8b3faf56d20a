# shellcheck shell=sh
# SPDX-License-Identifier: MIT
# Sourced by every shell test that runs an outside program.

# need PROGRAM PACKAGE...: fails the test at once, naming the program and
# the command that installs it, unless PROGRAM is on the PATH.
need() {
    program=$1
    shift
    command -v "$program" >/dev/null 2>&1 && return 0
    echo "FAIL: $program not found; install it with: apt-get install $* (or run: scripts/setup test)" >&2
    exit 1
}
