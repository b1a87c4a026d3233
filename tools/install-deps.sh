#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages of the named lists of tools/packages/ that are
# missing, and does nothing when all are there:
#   sh tools/install-deps.sh build test
# A line `src:NAME` asks for the source package NAME, which apt fetches only
# with a deb-src entry: one is made from the Debian mirror already configured.
# Everything that changes the system is here, so that a user who is not root
# is told the one line to run.
set -eu
[ $# -gt 0 ] || { echo "usage: $0 LIST..." >&2; exit 2; }
dir="$(dirname "$0")/packages"
missing=""
sources=""
# What the installed packages provide counts as installed: a Node.js from
# elsewhere than Debian may carry its own npm, and conflict with Debian's.
provided=$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
    sed -n 's/^installed //p' | tr ',' '\n' | sed 's/ *(.*//; s/^ *//' | sort -u)
for name in "$@"; do
    [ -f "$dir/$name.txt" ] || { echo "No package list $dir/$name.txt" >&2; exit 2; }
    for pkg in $(grep -v '^#' "$dir/$name.txt"); do
        case $pkg in
        src:*)
            apt-cache showsrc "${pkg#src:}" 2>/dev/null | grep -q '^Package:' || sources="$sources ${pkg#src:}"
            ;;
        *)
            status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
            [ "$status" = installed ] || printf '%s\n' "$provided" | grep -qx "$pkg" || missing="$missing $pkg"
            ;;
        esac
    done
done
[ -z "$missing$sources" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    [ -z "$missing" ] || echo "Missing packages:$missing"
    [ -z "$sources" ] || echo "Missing source packages:$sources"
    echo "Run this, then try again:"
    echo "  sudo sh $0 $*"
    exit 1
fi
if [ -n "$sources" ]; then
    echo "Adding deb-src entries for the configured Debian mirror, for:$sources"
    entries=/etc/apt/sources.list.d/vornix-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$entries.sources"
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$entries.list"
    fi
fi
# apt-get, once no other package manager holds apt's locks: a new machine
# often updates itself at first boot. apt fails at once on a held lock, and
# changes nothing before it has the lock, so it is tried again.
wait_seconds=${VORNIX_APT_WAIT:-300}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
apt_get() {
    deadline=$(($(date +%s) + wait_seconds))
    told=""
    while :; do
        status=0
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@" 2>"$errors" || status=$?
        grep -q 'Could not get lock' "$errors" && [ $status -ne 0 ] || {
            cat "$errors" >&2
            return $status
        }
        if [ "$(date +%s)" -ge "$deadline" ]; then
            cat "$errors" >&2
            echo "Another package manager kept apt busy for $wait_seconds s; try again once it has finished." >&2
            return $status
        fi
        [ -n "$told" ] || echo "Another package manager is busy; waiting up to $wait_seconds s for it to finish"
        told=1
        sleep 5
    done
}
apt_get update
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
apt_get install -y --no-install-recommends $missing
