# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/mingw/qt.sh and tools/wasm/qt.sh: builds Qt's base module
# for another platform from Debian's own qt6-base source package, once, into a
# cache folder outside the clone, and prints that folder on its last line;
# progress goes to stderr.
#
# The caller sets:
#   cache    the cache folder
#   prefix   the folder to install into, named by everything that shapes it
#   work     the folder to build in, named likewise
#   options  Qt's configure options
#   cmake_options  CMake's options, after configure's `--`
#   prepare  a command run once in the prefix before configuring (or `:`)
#
# A build cut short, by a time limit or a stopped session, goes on from where
# ninja stopped: the source and the configured build folder are kept until
# the install has finished.

# The host tools (moc, rcc, uic) are Debian's own, so the sources must be of
# the same version as the installed Qt.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%+*}

say() { echo "qt: $*" >&2; }

# Written last, so that a build cut short is never taken for a whole one.
built() { [ -f "$prefix/.vornix-complete" ] && [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; }

build_qt() {
    if built; then
        echo "$prefix"
        return 0
    fi
    # One build at a time: a second call waits for the first, then finds its
    # result.
    mkdir -p "$cache"
    exec 9>"$prefix.lock"
    if ! flock -n 9; then
        say "waiting for the Qt build already under way"
        flock 9
    fi
    if built; then
        echo "$prefix"
        return 0
    fi

    configured=$work/.configured
    if [ -f "$configured" ] && [ -f "$work/build/build.ninja" ]; then
        say "going on with the build cut short in $work"
    else
        rm -rf "$work" "$prefix"
        mkdir -p "$work" "$prefix"
        # tools/install-deps.sh has made apt's source entries.
        say "fetching the source of qt6-base $qt_version"
        (cd "$work" && apt-get source --only-source "qt6-base=$qt_version" >&2) || {
            say "no source package: run 'sh tools/install-deps.sh' with the list that names it"
            return 1
        }
        src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
        (cd "$prefix" && $prepare)
        say "configuring into $prefix"
        mkdir -p "$work/build"
        # shellcheck disable=SC2086 # the options are words
        (cd "$work/build" && "$src/configure" -prefix "$prefix" $options -- -G Ninja $cmake_options \
            >"$work/configure.log" 2>&1) || {
            tail -n 40 "$work/configure.log" >&2
            return 1
        }
        touch "$configured"
    fi

    # Ninja's own [done/total] lines, one in every hundred, as progress.
    say "building (about 1,000 steps; the first time takes a long while)"
    start=$(date +%s)
    (cd "$work/build" && ninja -j"$(nproc)" 2>&1) | tee -a "$work/build.log" |
        awk '/^\[[0-9]+\/[0-9]+\]/ { split($1, n, /[][\/]/); if (n[2] % 100 == 0 || n[2] == n[3]) print "qt: step " n[2] " of " n[3] > "/dev/stderr"; next } /error|FAILED/ { print > "/dev/stderr" }'
    (cd "$work/build" && ninja -n 2>/dev/null | grep -q '^ninja: no work to do') || {
        tail -n 40 "$work/build.log" >&2
        return 1
    }
    (cd "$work/build" && ninja install >"$work/install.log" 2>&1) || {
        tail -n 40 "$work/install.log" >&2
        return 1
    }
    say "built and installed in $((($(date +%s) - start) / 60)) min"
    touch "$prefix/.vornix-complete"
    rm -rf "$work"
    echo "$prefix"
}
