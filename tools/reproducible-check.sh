#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the programs and both packages twice from the last commit, each time
# from a fresh clone in a folder of its own (so with other file times), with
# another umask and time zone,
# and compares the packages byte for byte. On a difference it shows which
# parts and files differ (through diffoscope when it is installed). The builds
# skip the tests and ccache. Each builds in build/ inside its copy, as `make
# package` does: the code moc generates reaches the headers by their path
# relative to the build folder, so another layout gives other debug data.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d /tmp/vornix-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# build NAME SOURCE: one build of the last commit, its sources in SOURCE.
build() {
    echo "Build $1 in $2"
    git clone --quiet --no-hardlinks --no-checkout "$PWD" "$2"
    git -C "$2" checkout --quiet "$commit"
    log="$work/$1.log"
    { cmake -S "$2" -B "$2/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF &&
      cmake --build "$2/build" --parallel "$(nproc)" &&
      cmake --build "$2/build" --target packages; } >"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
    mkdir -p "$work/$1-debs"
    cp "$2"/build/*.deb "$work/$1-debs/"
}
(umask 022; TZ=UTC build one "$work/one/vornix")
(umask 002; TZ=Pacific/Auckland build two "$work/second-copy/src")

# show_difference A B: the members, file lists and files that differ between two packages.
show_difference() {
    if command -v diffoscope >/dev/null; then
        diffoscope "$1" "$2" || true
        return
    fi
    for side in a b; do
        dir="$work/diff/$side"
        mkdir -p "$dir/control" "$dir/data"
        [ $side = a ] && deb=$1 || deb=$2
        ar tv "$deb" >"$dir/members"
        dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time >"$dir/control.list"
        dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time >"$dir/data.list"
        dpkg-deb -e "$deb" "$dir/control"
        dpkg-deb -x "$deb" "$dir/data"
    done
    diff "$work/diff/a/members" "$work/diff/b/members" || true
    diff "$work/diff/a/control.list" "$work/diff/b/control.list" || true
    diff "$work/diff/a/data.list" "$work/diff/b/data.list" || true
    diff -r "$work/diff/a/control" "$work/diff/b/control" || true
    diff -rq "$work/diff/a/data" "$work/diff/b/data" || true
    rm -rf "$work/diff"
}

status=0
count=0
for deb in "$work"/one-debs/*.deb; do
    name=$(basename "$deb")
    count=$((count + 1))
    if [ ! -f "$work/two-debs/$name" ]; then
        echo "Only the first build made $name"
        status=1
    elif cmp -s "$deb" "$work/two-debs/$name"; then
        echo "Identical: $name $(sha256sum <"$deb" | cut -c1-64)"
    else
        echo "DIFFERENT: $name"
        show_difference "$deb" "$work/two-debs/$name"
        status=1
    fi
done
if [ "$count" -ne "$(ls "$work"/two-debs/*.deb | wc -l)" ] || [ "$count" -eq 0 ]; then
    echo "The two builds made different sets of packages:"
    ls "$work"/one-debs "$work"/two-debs
    status=1
fi
exit $status
