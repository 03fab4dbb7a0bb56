#pragma once

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

namespace rotasi {

// Holds libjpeg's whole-image coefficient arrays in huge pages. A progressive picture
// keeps every coefficient of every block until its last scan, several megabytes that
// libjpeg would otherwise allocate page by page and clear by hand; fresh huge pages come
// cleared and cost one fault each. The rows of all components are laid out in the order
// the output pass reads them, so that the pages behind it are given back as it goes.
// Every other allocation stays with libjpeg's own manager. Plain data, so that libjpeg's
// error jumps may pass over it.
struct JpegCoefficientMemory {
    jpeg_memory_mgr methods; // first: libjpeg calls through decompressor.mem
    jpeg_memory_mgr* library;
    struct jvirt_barray_control* arrays;
    void* buffer;
    std::size_t bufferBytes;
    std::size_t discardedBytes; // from the start of buffer

    // Takes over the decompressor's coefficient arrays; call right after creating it.
    void install(jpeg_decompress_struct& decompressor);
    // Gives the huge pages back; also done when libjpeg frees the image or destroys itself.
    void release();
    // Gives back the pages below every row still to be read.
    void discardReadRows();
};

} // namespace rotasi
