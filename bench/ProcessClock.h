#pragma once

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

// Milliseconds since the kernel started this process, the loading of the
// libraries included; the start is kept in clock ticks since boot (10 ms), so
// the figure reads up to one tick long. The program and the bare floor in
// bench/ read it alike, so their start-up figures compare.
inline double MillisecondsSinceProcessStart()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold blanks: fields count on from its ')'; the
    // start time is field 22.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - startMs;
}

// The memory this process alone holds and has written, in KiB: heap, stacks,
// copied-on-write data, the GL driver's buffers; shared library code and
// files only read are not counted. -1 where the kernel cannot say.
inline long PrivateDirtyKiB()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.rfind("Private_Dirty:", 0) == 0)
            return std::stol(line.substr(14));
    }
    return -1;
}
