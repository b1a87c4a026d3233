// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs a program to its end and measures the whole process. The one piece of
// the benchmarks that depends on the operating system: child_process_posix.cpp.

#include <string>
#include <vector>

struct ChildRun {
    int exitCode = -1;     // -1 when the program did not start or did not exit by itself
    double seconds = 0;    // wall time from starting the program to its end
    double cpuSeconds = 0; // user and system time the program used
    double peakMiB = 0;    // the program's peak resident memory
    std::string output;    // what it wrote to its standard output and error, together
};

// command: the program's path, then its arguments. environment: NAME=value
// entries set for the program on top of this process's own environment.
ChildRun runChild(const std::vector<std::string> &command, const std::vector<std::string> &environment);
