#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing; does nothing when all are there.
#   install-deps.sh [LIST...]
# Each LIST names tools/packages/LIST.txt; without one, tools/debian-packages.txt.
set -eu
here=$(dirname "$0")
lists=""
for name in "$@"; do lists="$lists $here/packages/$name.txt"; done
[ -n "$lists" ] || lists="$here/debian-packages.txt"
missing=""
# shellcheck disable=SC2086 # the lists are words
for pkg in $(cat $lists | grep -v '^#'); do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = installed ] || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this, then try again:"
    echo "  sudo apt-get install -y$missing"
    exit 1
fi
echo "Installing:$missing"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
