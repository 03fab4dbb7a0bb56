#include "program_pages.h"

#include <cstdint>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace rotasi {

namespace {

struct Range {
    std::uintptr_t start;
    std::uintptr_t end;
    bool readOnlyImage = false;
};

// Whether the range lies inside one loaded segment that is never written.
int findReadOnlySegment(dl_phdr_info* object, std::size_t, void* found)
{
    auto& range = *static_cast<Range*>(found);
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t start = object->dlpi_addr + segment.p_vaddr;
        if (range.start < start || range.end > start + segment.p_memsz) continue;
        range.readOnlyImage = (segment.p_flags & PF_W) == 0;
        return 1;
    }
    return 0;
}

} // namespace

void releaseProgramPages(const void* data, std::size_t bytes)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t firstWhole = (start + page - 1) / page * page;
    const std::uintptr_t endWhole = (start + bytes) / page * page;
    if (!data || endWhole <= firstWhole) return;
    Range range { start, start + bytes };
    dl_iterate_phdr(findReadOnlySegment, &range);
    if (!range.readOnlyImage) return;
    // On a private file mapping this drops only this process's mapping of the pages.
    madvise(reinterpret_cast<void*>(firstWhole), endWhole - firstWhole, MADV_DONTNEED);
}

} // namespace rotasi
