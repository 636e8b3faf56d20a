#!/bin/bash
# SPDX-License-Identifier: MIT
# The real program under a real screen reader: Orca with speech-dispatcher
# and espeak-ng, whose sound goes to libao's null device, on a private X
# server with a window manager and a D-Bus session of its own. Keys go in
# with xdotool; what Orca handed to speech comes back from its debug log,
# and each key must bring the exact text expected, wherever the focus is.
#
#   screenreader.sh PROGRAM
set -u

if [ "${1:-}" != --inside ]; then
    # shellcheck source=tests/tools.sh
    . "$(dirname "$0")/../tools.sh"
    need dbus-run-session dbus-daemon
    need script bsdutils
    need pgrep procps
    need orca orca
    need speech-dispatcher speech-dispatcher
    need espeak-ng espeak-ng
    if [ ! -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]; then
        echo "FAIL: speech-dispatcher's espeak-ng module not found; install it with:" \
            "apt-get install speech-dispatcher-espeak-ng (or run: scripts/setup test)" >&2
        exit 1
    fi
    on_private_screen dbus-run-session -- bash "$0" --inside "$@"
fi
program=$2

# Orca words the same things differently from one release to the next; the
# wording of each release known here, exactly.
release=$(orca --version 2>/dev/null | grep -o '[0-9][0-9]*' | head -n 1)
case $release in
43)
    arrows_focused="1st Serve Aces 2 spin button"
    arrows_where_am_i="spin button 1st Serve Aces 2"
    # Orca passes over an empty box of Qt 6.4 in silence: Pelorin names it.
    empty_box=("1st Serve Good, empty")
    field_focused=(0 'Percentage "Out" text')
    ;;
48)
    arrows_focused="1st Serve Aces spin button 2"
    arrows_where_am_i="1st Serve Aces spin button 2"
    # Orca names an empty box of Qt 6.8: Pelorin only says it is empty.
    empty_box=("1st Serve Good text" empty)
    field_focused=('Percentage "Out" text' "0 selected")
    ;;
*)
    echo "FAIL: what Orca ${release:-(release unknown)} says is not known to this test;" \
        "add its wording beside that of Orca 43 and 48" >&2
    exit 1
    ;;
esac

work=$(mktemp -d)
pids=()
# Ends what the test started, Orca first and for good: the next Orca of
# this user would not start beside it.
stop_all() {
    local orca
    orca=$(cat "$work/orca.pid" 2>/dev/null)
    if [ -n "$orca" ]; then
        kill "$orca" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$orca" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$orca" 2>/dev/null
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}
finish() {
    stop_all
    rm -rf "$work"
}
trap finish EXIT

# Fails the test, keeping the session's logs for a look.
give_up() {
    echo "Orca's log and the session's output: $work (kept)" >&2
    trap - EXIT
    stop_all
    exit 1
}

# Everything the session writes stays in $work: settings, sockets, logs.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
echo default_driver=null >"$HOME/.libao"

log=$work/orca.log
openbox --sm-disable >"$work/openbox.out" 2>&1 &
pids+=($!)
# Orca will not start while another of this user's runs, in any session;
# one just told to end may take a moment.
others=$((SECONDS + 30))
while pgrep -u "$(id -u)" -x orca >/dev/null; do
    if [ $SECONDS -ge $others ]; then
        echo "FAIL: another Orca runs under this user, and Orca starts only once per user" >&2
        exit 1
    fi
    sleep 0.5
done
# Orca writes its debug log in blocks to a file, and line by line to a
# terminal: it gets one of its own, which script copies to the log at once.
# shellcheck disable=SC2016 # $$ is the inner shell's, which becomes Orca
SHELL=/bin/sh PID_FILE=$work/orca.pid script -qfec 'echo $$ >"$PID_FILE"; exec orca --debug-file=/dev/tty' "$log" \
    </dev/null >/dev/null 2>&1 &
pids+=($!)

# What Orca has handed to speech so far, one utterance a line, without the
# full stop it ends each with.
spoken() {
    tr -d '\r' 2>/dev/null <"$log" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" | sed 's/\.$//'
}

heard=0 # utterances already looked at
failures=0

# wait_for TEXT [SECONDS]: waits up to SECONDS (five unless given) for an
# utterance that is exactly TEXT, after those already looked at; those up to
# it are looked at then.
wait_for() {
    local deadline=$((SECONDS + ${2:-5}))
    local at
    while [ $SECONDS -le $deadline ]; do
        at=$(spoken | tail -n +$((heard + 1)) | grep -nxF -m 1 -- "$1" | cut -d: -f1)
        if [ -n "$at" ]; then
            heard=$((heard + at))
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: Orca never said \"$1\"; it said:" >&2
    spoken | tail -n +$((heard + 1)) | sed 's/^/    /' >&2
    heard=$(spoken | wc -l)
    failures=$((failures + 1))
    return 1
}

# press KEY TEXT: the key, and what Orca must say for it; how long that took
# is shown (to a tenth of a second, how often the log is looked at).
press() {
    local start=${EPOCHREALTIME/./}
    xdotool key "$1"
    wait_for "$2" && echo "$1: \"$2\" within $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
}

# said_times TEXT COUNT: how often TEXT was said in the whole run.
said_times() {
    local times
    times=$(spoken | grep -cxF -- "$1")
    if [ "$times" -ne "$2" ]; then
        echo "FAIL: Orca said \"$1\" $times times, not $2" >&2
        failures=$((failures + 1))
    fi
}

# Starting up takes a while on a busy machine.
wait_for "Screen reader on" 30 || give_up
# Orca speaks through speech-dispatcher, whose voice settings it reads back
# with every utterance; without a speech server it would only log them.
if ! tr -d '\r' <"$log" | grep -q "SD rate [0-9-]"; then
    echo "FAIL: Orca's speech did not reach speech-dispatcher" >&2
    give_up
fi
# Nothing tells Pelorin to speak but the desktop's accessibility, which
# Orca switches on as a user's would.
QT_QPA_PLATFORM=xcb "$program" >"$work/program.out" 2>&1 &
pids+=($!)
# The title window, then the main window with the focus in the first box.
wait_for "Pelorin frame" 30 || give_up
wait_for "1st Serve Aces text" 10 || give_up

# Counting keys with the focus in a box: the box stays focused, and the
# counter named is the key's, whichever box holds the focus.
press s "1st Serve Aces, 1"
press s "1st Serve Aces, 2"
press k "Winner, 1"
press ctrl+z "Undone Winner +1; Winner, empty"
press ctrl+shift+z "Redone Winner +1; Winner, 1"

# The arrows speak their count, never a share of their range; counting on
# them is said once, by the arrows themselves.
press Tab "$arrows_focused"
# Orca's where-am-I (the keypad's Enter).
press KP_Enter "$arrows_where_am_i"
press s "3"
# An empty box is named, and said to be empty.
press Tab "${empty_box[0]}"
for said in "${empty_box[@]:1}"; do
    wait_for "$said"
done

# Three aces and one winner on the page, then the page read out in the
# fields' focus order.
press F5 "Summary page made"
press F6 "$(
    paste -sd '|' <<'EOF' | sed 's/|/. /g'
Total # of Serves, 3
Percentage "Out", 0
Total "Out" Serves, 0
Percentage "In", 100
Total "In" Serves, 3
Percentage of Faults, 0
Faults, 0
Percentage of Aces, 100
Total Aces, 3
Double Faults, 0
Total Points Lost, 0
Total Points Won, 4
Total Points Played, 4
Percentage of Winners, 133.333333333333
Winners, 4
Percentage of Enforced Errors, 0
Enforced Errors, 0
EOF
)"

# The summary window by what it is, its fields by caption and figure.
xdotool search --name '^Form2$' windowactivate
wait_for "Summary page frame"
press Tab "${field_focused[0]}"
wait_for "${field_focused[1]}"
# Counting from the summary window is said just the same.
press s "1st Serve Aces, 4"

# Nothing said twice; and the count on the focused arrows not as well.
said_times "1st Serve Aces, 1" 1
said_times "1st Serve Aces, 2" 1
said_times "Winner, 1" 1
said_times "1st Serve Aces, 3" 0
# Nor the empty box named twice.
said_times "${empty_box[-1]}" 1
[ "${#empty_box[@]}" -eq 1 ] || said_times "1st Serve Good, empty" 0

[ "$failures" -eq 0 ] || give_up
echo "PASS: every key said what it counted"
