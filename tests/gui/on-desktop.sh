#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program on a desktop of its own: a private X server with a
# window manager, or weston inside one, natively or through Xwayland.
#
#   on-desktop.sh DESKTOP PROGRAM [ARGUMENT...]
#
# DESKTOP is openbox, xfwm4, metacity, icewm, fluxbox, weston-xwayland or
# weston-wayland. The program learns it from PELORIN_DESKTOP, and finds the
# X server that takes xdotool's keys and shows the whole screen in
# PELORIN_INPUT_DISPLAY (under weston, the one weston's own window is on).
set -u
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need Xvfb xvfb
need xdotool xdotool

desktop=$1
shift
work=$(mktemp -d)
pids=
cleanup() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null
    done
    # fluxbox may ignore the request once its X server is gone.
    sleep 0.5
    for pid in $pids; do
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
# Stopped by a timeout, the run still stops what it started.
trap 'exit 1' INT TERM HUP

# waitfor SECONDS COMMAND...: until COMMAND succeeds, or fails the run.
waitfor() {
    tries=$(($1 * 10))
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "FAIL: $desktop did not come up ($*)" >&2
            cat "$work"/*.log >&2
            exit 1
        fi
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids="$!"
waitfor 10 test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY PELORIN_DESKTOP="$desktop" PELORIN_INPUT_DISPLAY="$DISPLAY"

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

active_is() {
    [ "$(xdotool getactivewindow)" = "$1" ]
}

# fluxbox names itself before it takes windows in: the first window it
# maps on a busy machine could be left without the keyboard. A window of
# the run's own must have been made active first.
wait_until_fluxbox_focuses() {
    need xmessage x11-utils
    xmessage -name pelorin-probe probe >/dev/null 2>&1 &
    probe=$!
    pids="$probe $pids"
    waitfor 20 xdotool search --classname pelorin-probe
    waitfor 20 active_is "$(xdotool search --classname pelorin-probe | head -n 1)"
    kill "$probe"
    waitfor 20 sh -c '! xdotool search --classname pelorin-probe'
}

case $desktop in
openbox | xfwm4 | metacity | icewm | fluxbox)
    need xprop x11-utils
    need "$desktop" "$desktop"
    # A session bus of the run's own: xfwm4 reads its settings through it,
    # and none of them starts one that would outlive the run.
    need dbus-daemon dbus
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
    pids="$! $pids"
    waitfor 10 test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    # Each keeps its settings in the run's own home. fluxbox runs without
    # its key bindings, which took F5 away from the program. Its settings
    # name the current version and its home exists: otherwise it starts
    # rewriting them in the background, swaps its default key bindings in
    # and reloads itself while the test already runs.
    mkdir "$work/.fluxbox"
    : >"$work/fluxbox-keys"
    echo "background: none" >"$work/fluxbox-overlay"
    cat >"$work/fluxbox-init" <<EOF
session.configVersion: 13
session.keyFile: $work/fluxbox-keys
session.styleOverlay: $work/fluxbox-overlay
EOF
    case $desktop in
    xfwm4) HOME=$work xfwm4 --compositor=off >"$work/wm.log" 2>&1 & ;;
    fluxbox) HOME=$work fluxbox -rc "$work/fluxbox-init" >"$work/wm.log" 2>&1 & ;;
    *) HOME=$work GSETTINGS_BACKEND=memory "$desktop" >"$work/wm.log" 2>&1 & ;;
    esac
    pids="$! $pids"
    waitfor 20 wm_running
    [ "$desktop" = fluxbox ] && wait_until_fluxbox_focuses
    export QT_QPA_PLATFORM=xcb
    ;;
weston-xwayland | weston-wayland)
    need weston weston
    export XDG_RUNTIME_DIR="$work"
    xwayland=
    [ "$desktop" = weston-xwayland ] && xwayland=--xwayland
    weston --backend=x11-backend.so --use-pixman --width=1000 --height=720 --idle-time=0 \
        --socket=pelorin $xwayland >"$work/weston.log" 2>&1 &
    pids="$! $pids"
    waitfor 20 test -S "$work/pelorin"
    # Weston's window takes the keys while the pointer is over it.
    xdotool mousemove 990 710
    if [ -n "$xwayland" ]; then
        waitfor 20 grep -q 'xserver listening on display' "$work/weston.log"
        DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
        export DISPLAY QT_QPA_PLATFORM=xcb
    else
        export WAYLAND_DISPLAY=pelorin QT_QPA_PLATFORM=wayland
    fi
    ;;
*)
    echo "on-desktop.sh: unknown desktop '$desktop'" >&2
    exit 2
    ;;
esac

"$@"
