#pragma once

#include <cstddef>

namespace rotasi {

// Unmaps from this process the whole pages inside [data, data + bytes) when they lie in a
// read-only part of the program or of a library it loaded, as a picture compiled into the
// program does: once decoded, its compressed bytes are of no more use, and they are pages
// of the file, which a later read faults back in unchanged. The kernel keeps them in its
// file cache, so the next start reads them from memory as before. Memory anywhere else
// (the heap, a writable part) is left alone.
void releaseProgramPages(const void* data, std::size_t bytes);

} // namespace rotasi
