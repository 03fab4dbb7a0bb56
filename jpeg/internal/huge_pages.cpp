#include "huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace rotasi {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* mapHugePages(std::size_t bytes)
{
    const std::size_t size = roundedUp(bytes);
    // Mapped one huge page larger, then trimmed to a start on a huge-page boundary.
    const std::size_t mapped = size + kHugePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    void* memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

void discardHugePages(void* memory, std::size_t bytes)
{
    const std::size_t whole = bytes / kHugePage * kHugePage;
    if (memory && whole > 0) madvise(memory, whole, MADV_DONTNEED);
}

void unmapHugePages(void* memory, std::size_t bytes)
{
    if (memory) munmap(memory, roundedUp(bytes));
}

} // namespace rotasi
