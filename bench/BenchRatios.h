// The console report of Google Benchmark plus the ratios between runs of one process: the
// figures to compare, since absolute times depend on the machine and its load.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// One timed run each at 1 000, 10 000 and 100 000 rows, the sizes of a large organisation.
#define BENCH_AT_ROW_COUNTS(function)                                                              \
    BENCHMARK(function)                                                                            \
        ->Arg(1000)                                                                                \
        ->Arg(10000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1)

namespace bench {

struct Ratio {
    std::string label;
    std::string numerator; // run names as the console shows them
    std::string denominator;
    double target = 0; // the ratio must stay at or below it; 0: shown for information
    double scale = 1;  // the quotient times this, e.g. 10 000 / 65 000 for a cost per row
    // The time compared: the wall clock, or the benchmark thread's processor time, which a
    // machine busy with other work disturbs less (not for work done in other processes).
    enum class Clock { Real, Cpu } clock = Clock::Real;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                m_seconds[plainName(run.benchmark_name())] = run.GetAdjustedRealTime() / unit;
                m_cpuSeconds[plainName(run.benchmark_name())] = run.GetAdjustedCPUTime() / unit;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    double seconds(const std::string &name, Ratio::Clock clock = Ratio::Clock::Real) const {
        const auto &times = clock == Ratio::Clock::Cpu ? m_cpuSeconds : m_seconds;
        const auto it = times.find(name);
        return it == times.end() ? -1 : it->second;
    }

    // Prints one line per ratio; false when a ratio with a target misses it or lacks a side.
    bool printRatios(const std::vector<Ratio> &ratios) const {
        bool met = true;
        std::printf("\nRatios (one run; real time unless marked \"cpu\")\n");
        for (const Ratio &r : ratios) {
            const double a = seconds(r.numerator, r.clock), b = seconds(r.denominator, r.clock);
            if (a < 0 || b <= 0) {
                std::printf("  %-64s  n/a (a side did not run)\n", r.label.c_str());
                met = met && r.target == 0;
                continue;
            }
            const double ratio = a / b * r.scale;
            std::printf("  %-64s  %8.3f", r.label.c_str(), ratio);
            if (r.target > 0) {
                const bool ok = ratio <= r.target;
                met = met && ok;
                std::printf("   target <= %g: %s", r.target, ok ? "met" : "MISSED");
            }
            std::printf("   (%.3f s / %.3f s%s)\n", a, b,
                        r.clock == Ratio::Clock::Cpu ? ", cpu" : "");
        }
        std::fflush(stdout);
        return met;
    }

private:
    // "BM_X/1000/iterations:1" -> "BM_X/1000": the ratios name runs by their arguments.
    static std::string plainName(std::string name) {
        const auto at = name.find("/iterations:");
        return at == std::string::npos ? name : name.erase(at);
    }

    std::map<std::string, double> m_seconds, m_cpuSeconds;
};

// One figure measured outside the benchmarks (memory, say) beside its baseline.
inline bool printFigure(const char *label, double value, double baseline, double target,
                        const char *unit) {
    const double ratio = baseline > 0 ? value / baseline : -1;
    const bool ok = ratio >= 0 && (target == 0 || ratio <= target);
    std::printf("  %-64s  %8.3f", label, ratio);
    if (target > 0)
        std::printf("   target <= %g: %s", target, ok ? "met" : "MISSED");
    std::printf("   (%.1f %s / %.1f %s)\n", value, unit, baseline, unit);
    std::fflush(stdout);
    return ok;
}

// Runs the benchmarks the command line names, then prints the ratios between their runs.
inline int runWithRatios(int *argc, char **argv, const std::vector<Ratio> &ratios) {
    benchmark::Initialize(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(ratios);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
