#pragma once

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

namespace rotasi {

// libjpeg, loaded only while pictures are being decoded. Decoding a progressive picture
// runs through most of the library's code, half a megabyte of pages that would otherwise
// stay resident for the rest of the run; unloaded, they go back before the first frame.
class JpegLibrary {
public:
    JpegLibrary();
    ~JpegLibrary();
    JpegLibrary(const JpegLibrary&) = delete;
    JpegLibrary& operator=(const JpegLibrary&) = delete;

    // False when the library could not be loaded: then no picture can be decoded.
    bool isLoaded() const { return handle_ != nullptr; }

    decltype(&jpeg_std_error) stdError = nullptr;
    decltype(&jpeg_CreateDecompress) createDecompress = nullptr;
    decltype(&jpeg_mem_src) memorySource = nullptr;
    decltype(&jpeg_read_header) readHeader = nullptr;
    decltype(&jpeg_calc_output_dimensions) calcOutputDimensions = nullptr;
    decltype(&jpeg_start_decompress) startDecompress = nullptr;
    decltype(&jpeg_skip_scanlines) skipScanlines = nullptr;
    decltype(&jpeg_read_scanlines) readScanlines = nullptr;
    decltype(&jpeg_finish_decompress) finishDecompress = nullptr;
    decltype(&jpeg_abort_decompress) abortDecompress = nullptr;
    decltype(&jpeg_destroy_decompress) destroyDecompress = nullptr;

private:
    void* handle_ = nullptr;
};

} // namespace rotasi
