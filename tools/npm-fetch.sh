#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fetches a package of tools/packages/npm.txt, at the version and with the
# integrity that the list pins, into the cache folder, once, and prints the
# folder it is unpacked in:
#   sh tools/npm-fetch.sh axe-core    ->  ~/.cache/vornix/npm/axe-core-4.14.1
set -eu
[ $# -eq 1 ] || { echo "usage: $0 NAME" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/cache.sh"
line=$(grep -v '^#' "$here/packages/npm.txt" | awk -v name="$1" '$1 == name')
[ -n "$line" ] || { echo "$1 is not in tools/packages/npm.txt" >&2; exit 2; }
set -- $line
name=$1 version=$2 integrity=$3
folder=$cache/npm/$name-$version
if [ ! -f "$folder/package.json" ]; then
    sh "$here/install-deps.sh" npm-client >&2
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && npm pack --silent "$name@$version" >/dev/null)
    tarball=$(ls "$work"/*.tgz)
    # The tarball is the one the list names, whatever the registry says now.
    got=sha512-$(python3 -c 'import base64, hashlib, sys
print(base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$tarball")
    [ "$got" = "$integrity" ] || { echo "$name $version: integrity $got, the list pins $integrity" >&2; exit 1; }
    mkdir -p "$work/unpacked" "$cache/npm"
    tar -xzf "$tarball" -C "$work/unpacked"
    rm -rf "$folder"
    mv "$work/unpacked/package" "$folder"
fi
echo "$folder"
