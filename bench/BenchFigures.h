// What the benchmarks that compare two figures share: process CPU time, the
// figures one benchmark leaves for a later one, and the sizes a run uses.
#ifndef VORLEXA_BENCH_BENCHFIGURES_H
#define VORLEXA_BENCH_BENCHFIGURES_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace VorlexaBench {

// CPU time of every thread of the process so far, in seconds: the driver's
// work counts wherever it runs.
double processCpuSeconds();

// Adds up process CPU time over the stretches between start and stop.
class CpuStopwatch {
public:
    void start() { mStartedAt = processCpuSeconds(); }
    void stop() { mSeconds += processCpuSeconds() - mStartedAt; }
    void add(const CpuStopwatch& other) { mSeconds += other.mSeconds; }
    double seconds() const { return mSeconds; }

private:
    double mStartedAt = 0;
    double mSeconds = 0;
};

// A figure of one run of a benchmark, kept under key for a later benchmark to
// compare with. The framework runs a benchmark with few iterations before the
// run it reports; only the runs with the most iterations are kept, so the
// figure is the reported runs' (each repetition's).
void recordFigure(const std::string& key, int64_t iterations, double value);

// The median of the figures kept under key; 0 when there is none.
double recordedFigure(const std::string& key);

// The sizes a benchmark runs at: all of them, or only those up to 1,000 when
// VXBENCH_SMOKE is set (the test command's short run).
std::vector<int> runSizes(std::initializer_list<int> sizes);

}  // namespace VorlexaBench

#endif
