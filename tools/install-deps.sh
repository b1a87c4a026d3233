#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages of the named lists of tools/packages/ that are
# missing, and does nothing when all are there:
#   sh tools/install-deps.sh build test
set -eu
[ $# -gt 0 ] || { echo "usage: $0 LIST..." >&2; exit 2; }
dir="$(dirname "$0")/packages"
missing=""
for name in "$@"; do
    [ -f "$dir/$name.txt" ] || { echo "No package list $dir/$name.txt" >&2; exit 2; }
    for pkg in $(grep -v '^#' "$dir/$name.txt"); do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = installed ] || missing="$missing $pkg"
    done
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this, then try again:"
    echo "  sudo apt-get install -y --no-install-recommends$missing"
    exit 1
fi
echo "Installing:$missing"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
