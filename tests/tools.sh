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

# on_private_screen COMMAND...: runs COMMAND (a test script again, told so
# by an argument) on an X server of its own, with what the script needs for
# a window manager and real keys there. Does not return.
on_private_screen() {
    need xvfb-run xvfb
    need Xvfb xvfb
    need xauth xauth
    need openbox openbox
    need xdotool xdotool
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
}
