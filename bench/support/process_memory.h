#pragma once
// What the benchmark's own process holds, read from /proc and getrusage, and the machine's load
// beside a figure.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

// Resident memory in bytes now.
inline int64_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<int64_t>(::sysconf(_SC_PAGESIZE));
}

// The process's peak resident memory so far, in MiB (children such as a helper script not counted).
inline double peak_resident_mb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The one-minute load average.
inline double load_average() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}
