#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program in a D-Bus session of its own whose accessibility bus
# is up, as a desktop's is once a screen reader has asked for it. Qt's
# bridge to assistive tools waits for that bus, which starts only when
# something asks for its address.
#
#   under-a11y-bus.sh PROGRAM [ARGUMENT...]
set -u
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need dbus-run-session dbus-daemon
need dbus-send dbus-bin
if [ ! -f /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
    echo "FAIL: the accessibility bus is not installed; install it with: apt-get install at-spi2-core" \
        "(or run: scripts/setup test)" >&2
    exit 1
fi
if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- sh "$0" --inside "$@"
fi
shift
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || exit 1
exec "$@"
