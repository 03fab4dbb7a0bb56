#include "jpeg_library.h"

#include <dlfcn.h>

namespace rotasi {

namespace {

// The library these headers belong to, by its ABI version.
#define ROTASI_STRINGIFY(x) #x
#define ROTASI_SONAME(version) "libjpeg.so." ROTASI_STRINGIFY(version)
constexpr char kSoname[] = ROTASI_SONAME(JPEG_LIB_VERSION);

template <typename Function> bool resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

} // namespace

JpegLibrary::JpegLibrary()
    : handle_(dlopen(kSoname, RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_) return;
    const bool complete = resolve(handle_, "jpeg_std_error", stdError)
        && resolve(handle_, "jpeg_CreateDecompress", createDecompress)
        && resolve(handle_, "jpeg_mem_src", memorySource)
        && resolve(handle_, "jpeg_read_header", readHeader)
        && resolve(handle_, "jpeg_calc_output_dimensions", calcOutputDimensions)
        && resolve(handle_, "jpeg_start_decompress", startDecompress)
        && resolve(handle_, "jpeg_skip_scanlines", skipScanlines)
        && resolve(handle_, "jpeg_read_scanlines", readScanlines)
        && resolve(handle_, "jpeg_finish_decompress", finishDecompress)
        && resolve(handle_, "jpeg_abort_decompress", abortDecompress)
        && resolve(handle_, "jpeg_destroy_decompress", destroyDecompress);
    if (!complete) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

JpegLibrary::~JpegLibrary()
{
    if (handle_) dlclose(handle_);
}

} // namespace rotasi
