#!/bin/bash
# SPDX-License-Identifier: MIT
# The program itself prints. Its print code is a library it loads on the
# first Print from beside its own folder, which the window tests, linked
# with that library, never do: here the real program, on a private X
# server with a window manager, counts, shows the summary page, prints it
# with the print dialog's own choice (a PDF file where no printer is set
# up) and must have written the page. A copy of the program with no print
# library beside it must say so rather than print.
#
#   program-prints.sh PROGRAM
set -u

if [ "${1:-}" != --inside ]; then
    # shellcheck source=tests/tools.sh
    . "$(dirname "$0")/../tools.sh"
    need pdftotext poppler-utils
    on_private_screen bash "$0" --inside "$@"
fi
program=$2

work=$(mktemp -d)
wm=
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- the program's messages:" >&2
    cat "$work/messages" >&2
    exit 1
}

# The first visible window of that exact name, within 10 s.
window_named() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Starts a program as a user would, with a home of its own, and waits for
# its main window, holding the keyboard.
start() {
    home=$work/home-$1
    mkdir -p "$home/Documents" "$work/runtime-$1"
    chmod 700 "$work/runtime-$1"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$work/runtime-$1 LANGUAGE=en LC_ALL=C.UTF-8 \
        QT_QPA_PLATFORM=xcb "$2" >"$work/messages" 2>&1 &
    pid=$!
    main=$(window_named Pelorin) || fail "the main window did not show"
    xdotool windowactivate --sync "$main" || fail "the main window could not be activated"
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

openbox >/dev/null 2>&1 &
wm=$!

start installed "$program"
# Two first serves good and an ace: Total # of Serves is 3.
xdotool key --delay 100 d d s F5
window_named Form2 >/dev/null || fail "View Summary showed no summary window"
xdotool key ctrl+p
dialog=$(window_named Print) || fail "Print showed no print dialog"
xdotool windowactivate --sync "$dialog" key Return

pdf=
for _ in $(seq 100); do
    pdf=$(find "$home" -name '*.pdf' -size +0 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && break
    sleep 0.1
done
[ -n "$pdf" ] || fail "Print wrote no PDF file under the home folder (is a printer set up here?)"
sleep 0.5 # the file written to its end
text=$(pdftotext "$pdf" - 2>/dev/null) || fail "$pdf is not a PDF file"
grep -q "Total # of Serves" <<<"$text" || fail "the printed page lacks its captions: $text"
grep -qx "3" <<<"$text" || fail "the printed page lacks the count of serves, 3: $text"
grep -q "Printing is not available" "$work/messages" && fail "the program did not find its print library"
kill -0 "$pid" 2>/dev/null || fail "the program is gone after printing"
echo "PASS: printed $(basename "$pdf")"
stop

mkdir "$work/alone"
cp "$program" "$work/alone/pelorin"
start alone "$work/alone/pelorin"
xdotool key --delay 100 s F5
window_named Form2 >/dev/null || fail "View Summary showed no summary window"
xdotool key ctrl+p
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^Pelorin$' 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^Pelorin$' 2>/dev/null | wc -l)" -ge 2 ] \
    || fail "Print without its library showed no warning"
grep -q "Printing is not available" "$work/messages" || fail "Print without its library gave no reason"
xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && fail "Print without its library showed a dialog"
[ -z "$(find "$home" -name '*.pdf')" ] || fail "Print without its library wrote a file"
kill -0 "$pid" 2>/dev/null || fail "the program is gone after Print without its library"
echo "PASS: without its print library, Print warns"
