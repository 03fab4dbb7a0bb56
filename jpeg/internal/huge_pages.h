#pragma once

#include <cstddef>

namespace rotasi {

// Zero-filled memory for large buffers, mapped so that the kernel may back it with huge
// pages. Where every page fault is dear (virtual machines), faulting in a few megabytes
// 4 KiB at a time costs more than decoding a picture into them; a 2 MiB page costs one
// fault. The size is rounded up to whole huge pages. Without huge pages the memory works
// all the same. Returns null when no memory can be mapped.
void* mapHugePages(std::size_t bytes);
void unmapHugePages(void* memory, std::size_t bytes);

// Gives back the whole huge pages within `bytes` from the start of `memory`, mapped by
// mapHugePages, that are no longer needed; reading them afterwards gives zeros.
void discardHugePages(void* memory, std::size_t bytes);

} // namespace rotasi
