#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The README's set-up, tried as a newcomer tries it: a bare Debian root of the
# release asked for, 13 (trixie, the default) or 12 (bookworm), made by
# debootstrap minbase with git, make and ca-certificates and the machine's own
# Debian mirror, the last commit cloned into it, and each command run there as
# the README writes it:
#   sh tools/fresh-root-check.sh [--debian 13|12] [STEP...]
# A step is what follows `make`, e.g. "fuzz FUZZ_SECONDS=30"; `run` waits until the band window is on the
# display, an Xvfb outside the root whose socket alone is bound in, then
# ends the program. Without steps: the README's, run test windows test-windows.
#
# Each step runs in a private mount and process namespace, which takes its
# mounts and processes with it when it ends, failed or not. Only the Qt
# builds' cache (~/.cache/vornix) and the release's downloaded packages are
# kept on this machine; every package is installed afresh. Needs root.
# VORNIX_FRESH_ROOT names the folder (removed first and at the end);
# VORNIX_KEEP_ROOT=1 keeps it for a look after a failure.
set -eu
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root, to make and enter the root" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
debian=13
if [ "${1:-}" = --debian ]; then
    debian=${2:-}
    shift 2 || true
fi
case $debian in
13) suite=trixie ;;
12) suite=bookworm ;;
*) echo "$0: --debian takes 13 or 12" >&2; exit 2 ;;
esac
[ $# -gt 0 ] || set -- run test windows test-windows
root=${VORNIX_FRESH_ROOT:-/var/tmp/vornix-fresh-root-$debian}
. "$here/tools/cache.sh"
# Downloaded packages are kept between runs, a folder a release, so that roots
# of both releases can install side by side.
archives=/var/cache/vornix-apt/debian-$debian
times=""

say() { echo "fresh-root $debian: $*"; }
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }
timed() {
    name=$1
    shift
    start=$(date +%s)
    "$@"
    took=$(($(date +%s) - start))
    times="$times$name $(minutes $took) min
"
    say "$name took $(minutes $took) min"
}

sh "$here/tools/install-deps.sh" fresh-root

# Everything whose root is the root: what a step left running, or all of a
# step that is cut short.
stop_root_processes() {
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" != "$root" ] || kill -KILL "${process#/proc/}" 2>/dev/null || true
    done
}

xvfb_pid=""
cleanup() {
    stop_root_processes
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ "${VORNIX_KEEP_ROOT:-0}" = 1 ] || rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The machine's Debian mirrors: the root asks the same ones, for its own
# release.
debian_sources=/etc/apt/sources.list.d/debian.sources
if [ -f "$debian_sources" ]; then
    mirror=$(awk '$1 == "URIs:" && $2 !~ /security/ { print $2; exit }' "$debian_sources")
    security=$(awk '$1 == "URIs:" && $2 ~ /security/ { print $2; exit }' "$debian_sources")
else
    mirror=$(awk '$1 == "deb" && $0 !~ /security/ { print $2; exit }' /etc/apt/sources.list)
    security=$(awk '$1 == "deb" && $0 ~ /security/ { print $2; exit }' /etc/apt/sources.list)
fi

make_root() {
    rm -rf --one-file-system "$root"
    mkdir -p "$root" "$archives/partial"
    debootstrap --variant=minbase --include=git,make,ca-certificates --cache-dir="$archives" \
        "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
        tail -n 30 "$root.debootstrap.log"
        exit 1
    }
    rm -f "$root.debootstrap.log"
    # The usual sources of an installed machine of the release.
    : >"$root/etc/apt/sources.list"
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' \
        "$mirror" "$suite $suite-updates" /usr/share/keyrings/debian-archive-keyring.gpg \
        "${security:-http://deb.debian.org/debian-security}" "$suite-security" \
        /usr/share/keyrings/debian-archive-keyring.gpg >"$root/etc/apt/sources.list.d/debian.sources"
    # What any installed Debian machine has and a bare root lacks: a name
    # resolver, the host names, a machine id.
    cp /etc/resolv.conf /etc/hosts "$root/etc/"
    # The certificate authorities the machine trusts besides Debian's, so
    # that the root reaches over TLS what the machine reaches (npm's registry).
    if [ -n "$(ls -A /usr/local/share/ca-certificates 2>/dev/null)" ]; then
        mkdir -p "$root/usr/local/share/ca-certificates"
        cp -R /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
        chroot "$root" update-ca-certificates >/dev/null
    fi
    tr -d - </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
    git clone --quiet "$here" "$root/root/vornix"
    say "root made in $root at $(git -C "$root/root/vornix" log -1 --format='%h %s')"
}

# in_root [SOCKET] COMMAND: COMMAND in the clone, in the root, as a user's
# login shell would run it. SOCKET, an X server's socket, is bound in.
in_root() {
    socket=""
    case $1 in /tmp/.X11-unix/*) socket=$1; shift ;; esac
    unshare --mount --propagation private --pid --fork --kill-child \
        env ROOT="$root" CACHE="$cache" ARCHIVES="$archives" SOCKET="$socket" sh -euc '
        mount -t proc proc "$ROOT/proc"
        mount --rbind /sys "$ROOT/sys"
        mount --rbind /dev "$ROOT/dev"
        mount -t tmpfs -o mode=1777 shm "$ROOT/dev/shm"
        mount -t tmpfs -o mode=755 run "$ROOT/run"
        mkdir -p "$ROOT/root/.cache/vornix" "$CACHE"
        mount --bind "$CACHE" "$ROOT/root/.cache/vornix"
        mount --bind "$ARCHIVES" "$ROOT/var/cache/apt/archives"
        if [ -n "$SOCKET" ]; then
            mkdir -p "$ROOT/tmp/.X11-unix"
            : >"$ROOT$SOCKET"
            mount --bind "$SOCKET" "$ROOT$SOCKET"
        fi
        exec chroot "$ROOT" env -i HOME=/root LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI} ${DISPLAY:+DISPLAY=$DISPLAY} \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            sh -c "cd /root/vornix && $1"
    ' in_root "$1"
}

# `make run` until the band window is on the display, then the program ended.
run_until_window() {
    # Xvfb picks a free display itself and writes its number once it listens.
    number=$root.display
    : >"$number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    xvfb_pid=$!
    i=0
    until grep -q '[0-9]' "$number"; do
        i=$((i + 1))
        kill -0 "$xvfb_pid" 2>/dev/null && [ $i -lt 300 ] || { say "Xvfb did not start"; exit 1; }
        sleep 0.1
    done
    display=:$(tr -dc 0-9 <"$number")
    rm -f "$number"
    socket=/tmp/.X11-unix/X${display#:}
    DISPLAY=$display in_root "$socket" "make run" &
    run_pid=$!
    # The first window the program shows is the band window.
    window=""
    while kill -0 "$run_pid" 2>/dev/null; do
        window=$(DISPLAY=$display xdotool search --onlyvisible --classname '^vornix$' 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || break
        sleep 2
    done
    if [ -z "$window" ]; then
        wait "$run_pid" || true
        say "make run ended without showing the band window"
        exit 1
    fi
    say "make run shows \"$(DISPLAY=$display xdotool getwindowname "$window")\""
    stop_root_processes
    wait "$run_pid" 2>/dev/null || true
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

timed "fresh root" make_root
for step in "$@"; do
    case $step in
    run) timed "make run" run_until_window ;;
    *) timed "make $step" in_root "make $step" ;;
    esac
done
say "minutes per step:"
printf '%s' "$times"
