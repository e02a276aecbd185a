// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tessivar {

// A measured benchmark against its baseline from the same run.
struct TRatioGoal {
    const char* Measured;
    const char* Baseline;
    const char* Description; // "load 16380 profiles / read bytes in one pass"
    double Goal;
};

// Console output as usual, keeping each benchmark's real time per iteration:
// the median when it was repeated, since noisy ones (fsync) are.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                Medians[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration) {
                Times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double TimeOf(const std::string& name) const {
        const auto median = Medians.find(name);
        if (median != Medians.end()) {
            return median->second;
        }
        const auto time = Times.find(name);
        return time != Times.end() ? time->second : 0;
    }

private:
    std::map<std::string, double> Times, Medians;
};

// Runs the registered benchmarks and prints one line per goal, e.g.
// "load 16380 profiles / read bytes in one pass = 1.23 (goal <= 1.5)".
inline int RunWithRatios(int argc, char** argv, std::span<const TRatioGoal> goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const TRatioGoal& goal : goals) {
        const double measured = reporter.TimeOf(goal.Measured);
        const double baseline = reporter.TimeOf(goal.Baseline);
        if (measured <= 0 || baseline <= 0) {
            continue;
        }
        const double ratio = measured / baseline;
        std::printf("%s = %.2f (goal <= %.1f)%s\n", goal.Description, ratio, goal.Goal,
                    ratio <= goal.Goal ? "" : "  MISSED");
    }
    return 0;
}

} // namespace tessivar
