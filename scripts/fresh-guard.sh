# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# The guard scripts/fresh-check deletes, unmounts and stops its roots
# through, sourced by it and by scripts/fresh-guard-check, which proves it.
#
# The floor: the caller sets fresh_roots to the folder its roots live in,
# and every path the guard acts on must lie strictly inside that folder once
# both are resolved to their real paths. Anything else (/, //, an empty path,
# the cache or the roots folder itself, a path outside, or one that a
# symbolic link leads out of the folder) is refused with a message and a
# non-zero status before anything is stopped, unmounted or deleted: one slip
# in a variable must not take down the machine.
#
# A root is deleted only once nothing is mounted at or below it: rm
# --one-file-system alone would walk into a bind mount of the same file
# system and empty what it shows. Mount points are taken from
# /proc/self/mountinfo and compared with the root's real path, so that
# blanks and other escaped characters, symbolic links and relative paths
# cannot hide a mount.

# inside_roots ACTION PATH: succeeds when PATH's real path lies strictly
# inside the real path of $fresh_roots; otherwise says why, naming ACTION
# ("delete", "unmount", ...), and fails.
inside_roots() {
    local action=$1 path=$2 roots real why
    if [ -z "${fresh_roots:-}" ]; then
        why="no roots folder is set (fresh_roots)"
    elif ! roots=$(realpath -e -- "$fresh_roots" 2>/dev/null) || [ ! -d "$roots" ] || [ "$roots" = / ]; then
        why="the roots folder '$fresh_roots' is not a folder other than /"
    elif [ -z "$path" ]; then
        why="an empty path"
    else
        real=$(realpath -m -- "$path")
        case $real in
            "$roots"/?*) return 0 ;;
        esac
        why="its real path $real is not inside the roots folder $roots"
    fi
    echo "fresh-check: REFUSING to $action '$path': $why" >&2
    return 1
}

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

# unmount_tree DIR: unmounts DIR and everything mounted below it, if DIR
# lies inside the roots folder.
unmount_tree() {
    inside_roots unmount "$1" || return 1
    umount -R -- "$(realpath -m -- "$1")"
}

# Every process whose root directory is ROOT, if ROOT lies inside the roots
# folder: TERM, then KILL.
stop_processes_in() {
    local root signal p found
    inside_roots "stop the processes in" "$1" || return 1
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

# Deletes ROOT, but only inside the roots folder and never through a mount
# that is still live: stops what runs in it, unmounts what is mounted below
# it, and refuses if anything stays mounted.
remove_root() {
    local root m left=()
    # The directories above may be links; the root itself, made by
    # debootstrap, never is, and what a link there points at is not ours.
    root=$(realpath -m -- "$(dirname -- "$1")")/$(basename -- "$1")
    if [ -L "$root" ]; then
        echo "fresh-check: REFUSING to delete $root: a symbolic link, not a root" >&2
        return 1
    fi
    inside_roots delete "$1" || return 1
    root=$(realpath -m -- "$root")
    [ -e "$root" ] || return 0
    stop_processes_in "$root" || return 1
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
