#!/bin/sh
# SPDX-License-Identifier: MIT
# The menu entry and the AppStream metainfo speak every language the program
# has a catalogue for: a translated generic name, comment and keywords in the
# one, a translated summary and every paragraph of the description in the
# other. Usage: check-translated-entries.sh DESKTOP METAINFO LANGUAGE...
set -u
desktop=$1
metainfo=$2
shift 2
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
paragraphs=$(grep -c '^ *<p>' "$metainfo")
[ "$paragraphs" -ge 1 ] || fail "$metainfo has no description"
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no ${key}[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">." "$metainfo" || fail "$metainfo has no summary in $language"
    translated=$(grep -c "^ *<p xml:lang=\"$language\">" "$metainfo")
    [ "$translated" -eq "$paragraphs" ] ||
        fail "$metainfo has $translated of its $paragraphs paragraphs in $language"
done
[ $failed -eq 0 ] && echo "PASS: $desktop and $metainfo in $*"
exit $failed
