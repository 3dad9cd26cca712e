// The console report of Google Benchmark plus the ratios between runs of one process, on
// processor time and on the wall clock: the figures to compare, since absolute times depend on
// the machine and its load. Targets are read on processor time (Ratio::clock).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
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
    // The time a target is read on. Both ratios are printed; the target is read on processor
    // time (the benchmark thread's, with its waited-for children's where it counts them, see
    // ChildProcessorTime), which a machine busy with other work disturbs far less than the wall
    // clock. Real only for a figure that is about waiting.
    enum class Clock { Real, Cpu } clock = Clock::Cpu;
};

// The counter through which a benchmark adds the processor time of its child processes, in
// seconds per iteration, to its own.
inline constexpr char kChildCpuCounter[] = "child_cpu_s";

// Processor time of the terminated child processes this process has waited for, in seconds.
inline double childProcessorSeconds() {
    struct rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// For a benchmark whose work runs in processes it starts and waits for: made before the timed
// loop, it counts their processor time into the run's when it goes.
class ChildProcessorTime {
public:
    explicit ChildProcessorTime(benchmark::State &state)
        : m_state(state), m_start(childProcessorSeconds()) {}
    ~ChildProcessorTime() {
        m_state.counters[kChildCpuCounter] = benchmark::Counter(childProcessorSeconds() - m_start,
                                                                benchmark::Counter::kAvgIterations);
    }
    ChildProcessorTime(const ChildProcessorTime &) = delete;
    ChildProcessorTime &operator=(const ChildProcessorTime &) = delete;

private:
    benchmark::State &m_state;
    double m_start;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                const auto children = run.counters.find(kChildCpuCounter);
                const double childSeconds =
                    children == run.counters.end() ? 0 : children->second.value;
                m_seconds[plainName(run.benchmark_name())] = run.GetAdjustedRealTime() / unit;
                m_cpuSeconds[plainName(run.benchmark_name())] =
                    run.GetAdjustedCPUTime() / unit + childSeconds;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    // A run's seconds per iteration on that clock; -1 when it did not run.
    double seconds(const std::string &name, Ratio::Clock clock = Ratio::Clock::Cpu) const {
        const auto &times = clock == Ratio::Clock::Cpu ? m_cpuSeconds : m_seconds;
        const auto it = times.find(name);
        return it == times.end() ? -1 : it->second;
    }

    // Prints one line per ratio, on processor time and on the wall clock; false when a ratio
    // with a target misses it or lacks a side.
    bool printRatios(const std::vector<Ratio> &ratios) const {
        bool met = true;
        std::printf("\nRatios (one run; targets read on processor time unless marked \"real\")\n");
        for (const Ratio &r : ratios) {
            const double cpu = ratio(r, Ratio::Clock::Cpu), real = ratio(r, Ratio::Clock::Real);
            if (cpu < 0 || real < 0) {
                std::printf("  %-64s  n/a (a side did not run)\n", r.label.c_str());
                met = met && r.target == 0;
                continue;
            }
            std::printf("  %-64s  cpu %8.3f  real %8.3f", r.label.c_str(), cpu, real);
            if (r.target > 0) {
                const bool ok = (r.clock == Ratio::Clock::Cpu ? cpu : real) <= r.target;
                met = met && ok;
                std::printf("   target <= %g%s: %s", r.target,
                            r.clock == Ratio::Clock::Real ? " real" : "", ok ? "met" : "MISSED");
            }
            std::printf("   (cpu %.3f s / %.3f s, real %.3f s / %.3f s)\n",
                        seconds(r.numerator, Ratio::Clock::Cpu),
                        seconds(r.denominator, Ratio::Clock::Cpu),
                        seconds(r.numerator, Ratio::Clock::Real),
                        seconds(r.denominator, Ratio::Clock::Real));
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

    // The quotient on that clock, scaled; -1 when a side is missing or took no time.
    double ratio(const Ratio &r, Ratio::Clock clock) const {
        const double a = seconds(r.numerator, clock), b = seconds(r.denominator, clock);
        return a < 0 || b <= 0 ? -1 : a / b * r.scale;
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
