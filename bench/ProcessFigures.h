// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessivar {

// Peak resident memory of this process so far, in bytes.
inline long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6) * 1024;
        }
    }
    return -1;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What a measuring child said, one line, and how long after its start.
struct TChildReport {
    std::string Line;
    double Seconds;
};

// Runs `self` with `flag`, `dir` and the descriptor the child writes its line
// to; ends the benchmark when the child fails.
inline TChildReport RunMeasuringChild(const char* self, const char* flag,
                                      const std::filesystem::path& dir) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        std::abort();
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // The offscreen platform's warnings would drown the figures.
        ::setenv("QT_LOGGING_RULES", "*.warning=false", 1);
        const std::string fd = std::to_string(pipeFds[1]);
        ::execl(self, self, flag, dir.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    TChildReport report{};
    char byte = 0;
    while (report.Line.find('\n') == std::string::npos && ::read(pipeFds[0], &byte, 1) == 1) {
        report.Line.push_back(byte);
    }
    report.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.Line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child in %s failed\n", dir.c_str());
        std::exit(1);
    }
    return report;
}

} // namespace tessivar
