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
for name in "$@"; do
    [ -f "$dir/$name.txt" ] || { echo "No package list $dir/$name.txt" >&2; exit 2; }
    for pkg in $(grep -v '^#' "$dir/$name.txt"); do
        case $pkg in
        src:*)
            apt-cache showsrc "${pkg#src:}" 2>/dev/null | grep -q '^Package:' || sources="$sources ${pkg#src:}"
            ;;
        *)
            status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
            [ "$status" = installed ] || missing="$missing $pkg"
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
apt-get update
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
