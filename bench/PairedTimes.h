// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tessivar {

// Two sides timed one after the other in every iteration, so that the disk's
// flushes and the other load on the machine fall on both alike; compared by
// their medians.
struct TPairedTimes {
    std::vector<double> Measured, Baseline; // milliseconds

    void Add(double measured, double baseline) {
        Measured.push_back(measured);
        Baseline.push_back(baseline);
    }
};

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// "create after OK (median 1.20 ms) / save alone (median 1.10 ms) = 1.09 (goal <= 1.2)"
inline void PrintPairedRatio(const std::string& measured, const std::string& baseline,
                             const TPairedTimes& times, double goal) {
    if (times.Measured.empty()) {
        return;
    }
    const double measuredMedian = Median(times.Measured);
    const double baselineMedian = Median(times.Baseline);
    const double ratio = measuredMedian / baselineMedian;
    std::printf("%s (median %.2f ms) / %s (median %.2f ms) = %.2f (goal <= %.1f)%s\n",
                measured.c_str(), measuredMedian, baseline.c_str(), baselineMedian, ratio, goal,
                ratio <= goal ? "" : "  MISSED");
}

} // namespace tessivar
