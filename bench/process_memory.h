#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace rotasi {

// Resident and peak resident memory of this process, in KiB, from /proc/self/status.
struct ProcessMemory {
    long residentKiB = 0;
    long peakKiB = 0;

    static ProcessMemory now()
    {
        ProcessMemory memory;
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("VmRSS:"))
                memory.residentKiB = std::atol(line.c_str() + 6);
            else if (line.starts_with("VmHWM:"))
                memory.peakKiB = std::atol(line.c_str() + 6);
        }
        return memory;
    }
};

} // namespace rotasi
