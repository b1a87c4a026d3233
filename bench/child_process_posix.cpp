// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The child's peak resident memory comes from wait4(). Linux counts in it the
// memory the child had before it started the program, which is this
// process's: the caller must stay small.

#include "child_process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

// Starts one program with its output joined into a single pipe, drains that pipe to its end, and
// only then collects the exit status and resource use. The steps depend on that order: a program
// that fills the pipe blocks until someone reads, so waiting for it first could hang both sides. A
// failure before the program runs returns early with the error text as output and the exit code
// still -1.
extern char **environ;

namespace {

std::string_view nameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// The result points into the strings themselves, so they must outlive it and stay unchanged until
// the spawn. The closing null pointer is how posix_spawn finds the end of either list.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

ChildRun runChild(const std::vector<std::string> &command, const std::vector<std::string> &environment)
{
    ChildRun run;

    std::vector<std::string> arguments = command;
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        // An inherited variable is dropped when the caller sets the same name, so the program
        // can't find two QT_QPA_PLATFORM entries and pick the inherited one.
        const bool replaced =
            std::ranges::any_of(environment, [entry](const std::string &own) { return nameOf(own) == nameOf(*entry); });
        if (!replaced)
            variables.emplace_back(*entry);
    }
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char *> argv = pointers(arguments);
    std::vector<char *> envp = pointers(variables);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.output = std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The reading end reports end of file only once no process holds the writing end, so this copy
    // has to go before the read loop.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        run.output = std::strerror(spawnError);
        return run;
    }

    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        // Output arrives in pieces of any size; an interrupted read is tried again, while end of
        // file or another error ends the loop.
        if (n > 0)
            run.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto secondsOf = [](const timeval &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
#ifdef __APPLE__
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / (1024.0 * 1024.0); // bytes there
#else
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes
#endif
    // A program ended by a signal has no exit status and keeps the -1.
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}
