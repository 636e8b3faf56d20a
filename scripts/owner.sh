# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced, from the checkout's top folder, by the scripts that build. The
# README has them run as root; in a checkout that belongs to another user,
# the folders they make there are handed to that user when they end, so
# that the user's own builds and test runs keep working without root.
#
#   hand_back_on_exit PATH...   PATH goes to the checkout's owner on exit
#   hand_back                   now, before an exec
#
# Only paths inside the checkout are handed over: a build or output folder
# given elsewhere stays root's.

checkout=$PWD
checkout_owner=$(stat -c '%u:%g' .)
handed_back=()

hand_back() {
    local path real
    [ "$(id -u)" -eq 0 ] && [ "${checkout_owner%%:*}" -ne 0 ] || return 0
    for path in "${handed_back[@]}"; do
        real=$(realpath -m -- "$path")
        if [ -e "$real" ] && [ "${real#"$checkout"/}" != "$real" ]; then
            chown -R --no-dereference -- "$checkout_owner" "$real"
        fi
    done
}

hand_back_on_exit() {
    handed_back+=("$@")
    trap hand_back EXIT
}
