/*
 * Keeps figures in a map that lives as long as the process, so one benchmark can read what an
 * earlier one left. Nothing locks the map.
 */
#include "BenchFigures.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace VorlexaBench {

namespace {

const int kSmokeSizeLimit = 1000;

struct Figures {
    int64_t iterations = 0;
    std::vector<double> values;
};

std::map<std::string, Figures>& figureBook() {
    static std::map<std::string, Figures> book;
    return book;
}

}  // namespace

double processCpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void recordFigure(const std::string& key, int64_t iterations, double value) {
    Figures& figures = figureBook()[key];
    if (iterations < figures.iterations) return;
    // A longer run replaces what shorter ones left: runs of 10, 1000 and 1000 iterations leave two
    // values.
    if (iterations > figures.iterations) {
        figures.iterations = iterations;
        figures.values.clear();
    }
    figures.values.push_back(value);
}

double recordedFigure(const std::string& key) {
    auto found = figureBook().find(key);
    if (found == figureBook().end() || found->second.values.empty()) return 0;
    // Sorting a copy leaves the book as recorded.
    std::vector<double> values = found->second.values;
    std::sort(values.begin(), values.end());
    // The values 1, 2, 4, 9 give middle 2 and the median (2 + 4) / 2 = 3.
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<int> runSizes(std::initializer_list<int> sizes) {
    // Only the variable's presence counts; an empty value also selects the short run.
    const bool smoke = std::getenv("VXBENCH_SMOKE") != nullptr;
    std::vector<int> chosen;
    for (int size : sizes) {
        if (!smoke || size <= kSmokeSizeLimit) chosen.push_back(size);
    }
    return chosen;
}

}  // namespace VorlexaBench
