#pragma once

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
        std::string key;
        long value = 0;
        std::string unit;
        while (status >> key >> value >> unit) {
            if (key == "VmRSS:")
                memory.residentKiB = value;
            else if (key == "VmHWM:")
                memory.peakKiB = value;
        }
        return memory;
    }
};

} // namespace rotasi
