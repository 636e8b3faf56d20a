# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# The guard scripts/fresh-check deletes its roots through, sourced by it and
# by scripts/fresh-guard-check, which proves it. A root is deleted only once
# nothing is mounted at or below it: rm --one-file-system alone would walk
# into a bind mount of the same file system and empty what it shows.
#
# Mount points are taken from /proc/self/mountinfo and compared with the
# root's real path, so that blanks and other escaped characters, symbolic
# links and relative paths cannot hide a mount.

# Every mount point of this mount namespace, decoded from the kernel's octal
# escapes (\040 for a blank, \012 for a newline, \134 for a backslash), each
# ended by a NUL.
mount_points() {
    local _id _parent _device _source point _rest
    while read -r _id _parent _device _source point _rest; do
        printf '%b\0' "$point"
    done </proc/self/mountinfo
}

# The mount points at or below DIR, deepest first, each ended by a NUL.
mounts_under() {
    local dir point
    dir=$(realpath -m -- "$1")
    while IFS= read -r -d '' point; do
        if [ "$point" = "$dir" ] || [ "${point#"$dir"/}" != "$point" ] || [ "$dir" = / ]; then
            printf '%s\0' "$point"
        fi
    done < <(mount_points) | sort -rz
}

# Every process whose root directory is ROOT: TERM, then KILL.
stop_processes_in() {
    local root signal p found
    root=$(realpath -m -- "$1")
    for signal in TERM KILL; do
        found=false
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] || continue
            kill -s "$signal" "${p#/proc/}" 2>/dev/null && found=true
        done
        $found || return 0
        sleep 2
    done
}

# Deletes ROOT, but never through a mount that is still live: stops what
# runs in it, unmounts what is mounted below it, and refuses if anything
# stays mounted.
remove_root() {
    local root m left=()
    # The directories above may be links; the root itself, made by
    # debootstrap, never is, and what a link there points at is not ours.
    root=$(realpath -m -- "$(dirname -- "$1")")/$(basename -- "$1")
    if [ -L "$root" ]; then
        echo "fresh-check: REFUSING to delete $root: a symbolic link, not a root" >&2
        return 1
    fi
    [ -e "$root" ] || return 0
    stop_processes_in "$root"
    while IFS= read -r -d '' m; do
        umount -R -- "$m" 2>/dev/null || true
    done < <(mounts_under "$root")
    mapfile -t -d '' left < <(mounts_under "$root")
    if [ ${#left[@]} -ne 0 ]; then
        echo "fresh-check: REFUSING to delete $root: still mounted under it:" >&2
        printf '  %q\n' "${left[@]}" >&2
        return 1
    fi
    rm -rf --one-file-system -- "$root"
}
