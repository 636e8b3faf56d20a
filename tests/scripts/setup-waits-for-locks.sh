#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/setup waits its turn while another package manager holds apt's or
# dpkg's lock: it says once which lock it waits for, installs once the lock
# is free, and gives up after its time naming the lock.
#
# Nothing here touches the machine's own packages or locks. dpkg-query and
# apt-get see a scratch package database (DPKG_ADMINDIR, APT_CONFIG) in
# which every package setup wants is missing, a local repository offering a
# tiny package under each of those names, and a stub for dpkg that records
# what it is asked to do. The lock is taken by a test process, with fcntl as
# dpkg and apt take it, on the scratch database's lock files.
#
#   setup-waits-for-locks.sh SCRIPTS/SETUP
set -euo pipefail
# shellcheck source=tests/tools.sh
. "$(dirname "$0")/../tools.sh"
need apt-get apt
need dpkg-deb dpkg
need perl perl-base
if ! perl -MFile::FcntlLock -e 1 2>/dev/null; then
    echo "FAIL: perl's File::FcntlLock not found; install it with: apt-get install libfile-fcntllock-perl" \
        "(or run: scripts/setup test)" >&2
    exit 1
fi
setup=$1

scratch=$(mktemp -d)
holder=
finish() {
    [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

# apt's whole tree (configuration, lists, caches, logs, its record of what
# was installed automatically) under $apt, none of the machine's: its hooks
# in apt.conf.d run programs on every install, and its state file would be
# rewritten to hold only the scratch packages.
apt=$scratch/apt
db=$scratch/dpkg
mkdir -p "$db/updates" "$apt/etc/apt/apt.conf.d" "$apt/etc/apt/sources.list.d" \
    "$apt/etc/apt/preferences.d" "$apt/var/lib/apt/lists/partial" \
    "$apt/var/cache/apt/archives/partial" "$apt/var/log/apt" \
    "$scratch/repo" "$scratch/deb/DEBIAN" "$scratch/bin"
printf '%s\n' "Package: pelorin-lock-test" "Version: 1" "Architecture: all" \
    "Maintainer: Pelorin <pelorin@example.org>" "Description: empty package" >"$scratch/deb/DEBIAN/control"
dpkg-deb --build "$scratch/deb" "$scratch/repo/empty.deb" >/dev/null
size=$(stat -c %s "$scratch/repo/empty.deb")
sha=$(sha256sum <"$scratch/repo/empty.deb" | cut -d ' ' -f 1)
for package in $(bash "$setup" --list); do
    printf '%s\n' "Package: $package" "Version: 1" "Architecture: all" \
        "Maintainer: Pelorin <pelorin@example.org>" "Filename: ./empty.deb" "Size: $size" \
        "SHA256: $sha" "Description: empty package" ""
done >"$scratch/repo/Packages"
echo "deb [trusted=yes] file:$scratch/repo ./" >"$apt/etc/apt/sources.list"
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$scratch/dpkg-calls" >"$scratch/bin/dpkg"
chmod +x "$scratch/bin/dpkg"
cat >"$scratch/apt.conf" <<CONF
Dir "$apt/";
Dir::State::status "$db/status";
Dir::Bin::dpkg "$scratch/bin/dpkg";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG=$scratch/apt.conf DPKG_ADMINDIR=$db
# Without root, setup only names what to install; the id it asks is made
# root's, and apt-get works in the scratch folders all the same.
if [ "$(id -u)" -ne 0 ]; then
    printf '#!/bin/sh\n[ "$*" = -u ] && echo 0 || exec /usr/bin/id "$@"\n' >"$scratch/bin/id"
    chmod +x "$scratch/bin/id"
    export PATH=$scratch/bin:$PATH
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# hold LOCK: a process holding LOCK until it is stopped, in $holder.
hold() {
    # The last row's word must not pass for this one's.
    rm -f "$scratch/held"
    perl -MFile::FcntlLock -e '
        open(my $fh, ">>", $ARGV[0]) or die "open $ARGV[0]: $!\n";
        my $lock = File::FcntlLock->new(l_type => F_WRLCK);
        $lock->lock($fh, F_SETLK) or die "lock $ARGV[0]: " . $lock->error . "\n";
        $| = 1;
        print "held\n";
        sleep 3600;' "$1" >"$scratch/held" &
    holder=$!
    local tries=0
    until grep -q held "$scratch/held"; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] && kill -0 "$holder" 2>/dev/null || { echo "FAIL: could not hold $1" >&2; exit 1; }
        sleep 0.1
    done
}

let_go() {
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    holder=
}

# Each row: a name, the lock held, setup's time to wait (empty: its
# default), and what must come of it: installs (once the lock is let go) or
# gives up (while it is still held). The lock is held until setup has said
# that it waits, however slowly it starts, and a second longer.
rows=(
    "dpkg's frontend lock|$db/lock-frontend|60|installs"
    "dpkg's own lock|$db/lock|60|installs"
    "the package lists' lock, which apt-get update takes|$apt/var/lib/apt/lists/lock|60|installs"
    "dpkg's frontend lock, with setup's own time|$db/lock-frontend||installs"
    "dpkg's frontend lock, held past setup's time|$db/lock-frontend|3|gives up"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name lock timeout outcome <<<"$row"
    failed_before=$failures
    : >"$db/status"
    rm -f "$scratch/dpkg-calls" "$scratch/out" "$scratch/err"
    hold "$lock"
    started=$SECONDS
    status=0
    if [ -n "$timeout" ]; then
        PELORIN_SETUP_LOCK_TIMEOUT=$timeout bash "$setup" >"$scratch/out" 2>"$scratch/err" &
    else
        env -u PELORIN_SETUP_LOCK_TIMEOUT bash "$setup" >"$scratch/out" 2>"$scratch/err" &
    fi
    runner=$!
    if [ "$outcome" = installs ]; then
        waited=0
        until grep -qF "waiting for the lock $lock," "$scratch/out" "$scratch/err" 2>/dev/null; do
            kill -0 "$runner" 2>/dev/null || break
            # Well within the test's time, so that a setup that never says
            # it waits fails this row, showing what it said, and the next
            # rows still run.
            if [ "$waited" -ge 300 ]; then
                fail "$name: setup did not say in 30 s that it waits for $lock"
                kill "$runner" 2>/dev/null || true
                break
            fi
            sleep 0.1
            waited=$((waited + 1))
        done
        sleep 1
        ! grep -q -- '--unpack' "$scratch/dpkg-calls" 2>/dev/null \
            || fail "$name: dpkg unpacked while another package manager held its lock"
        let_go
    fi
    wait "$runner" || status=$?
    took=$((SECONDS - started))
    let_go
    said=$(cat "$scratch/out" "$scratch/err")
    waits=$(grep -cF "waiting for the lock $lock," <<<"$said" || true)
    [ "$waits" -eq 1 ] || fail "$name: said $waits times that it waits for $lock, not once"
    grep -qF "up to ${timeout:-600} s" <<<"$said" || fail "$name: did not say it waits up to ${timeout:-600} s"
    ! grep -q 'Waiting for cache lock' <<<"$said" || fail "$name: apt-get's own line a second came through"
    installed=false
    grep -q -- '--unpack' "$scratch/dpkg-calls" 2>/dev/null && installed=true
    case $outcome in
        installs)
            [ "$status" -eq 0 ] || fail "$name: setup failed (exit status $status)"
            $installed || fail "$name: nothing was installed"
            ;;
        "gives up")
            [ "$status" -ne 0 ] || fail "$name: setup succeeded"
            [ "$took" -lt $((timeout + 15)) ] || fail "$name: setup gave up only after $took s"
            grep -qE "gave up after [0-9]+ s: .* the lock $lock;" "$scratch/err" \
                || fail "$name: setup did not say on stderr which lock it gave up on"
            ! $installed || fail "$name: dpkg was run while another package manager held its lock"
            ;;
    esac
    if [ "$failures" -eq "$failed_before" ]; then
        echo "ok: $name: $outcome after $took s"
    else
        sed 's/^/  | /' "$scratch/out" "$scratch/err" >&2
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: setup waits for each lock, saying so once, and gives up naming it"
