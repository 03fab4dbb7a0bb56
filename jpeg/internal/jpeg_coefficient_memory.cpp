#include "jpeg_coefficient_memory.h"

#include "huge_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <jerror.h>
#include <type_traits>

// libjpeg declares this type and leaves its contents to the memory manager.
struct jvirt_barray_control {
    JDIMENSION blocksPerRow;
    JDIMENSION rows;
    JDIMENSION maxAccess; // rows libjpeg may ask for at once
    JDIMENSION read; // rows above this the output pass no longer needs
    JBLOCKARRAY rowPointers; // null until realised
    jvirt_barray_control* next;
};

namespace rotasi {

namespace {

JpegCoefficientMemory& ours(j_common_ptr info)
{
    return *reinterpret_cast<JpegCoefficientMemory*>(info->mem);
}

[[noreturn]] void fail(j_common_ptr info, int code)
{
    info->err->msg_code = code;
    info->err->error_exit(info);
    std::abort(); // error_exit does not return
}

// libjpeg's own methods find their state through info->mem, so it points to their
// manager while one of them runs.
template <auto Method, typename... Arguments>
auto delegated(j_common_ptr info, Arguments... arguments)
{
    JpegCoefficientMemory& memory = ours(info);
    info->mem = memory.library;
    if constexpr (std::is_void_v<decltype((memory.library->*Method)(info, arguments...))>) {
        (memory.library->*Method)(info, arguments...);
        info->mem = &memory.methods;
    } else {
        auto result = (memory.library->*Method)(info, arguments...);
        info->mem = &memory.methods;
        return result;
    }
}

void* allocSmall(j_common_ptr info, int pool, std::size_t bytes)
{
    return delegated<&jpeg_memory_mgr::alloc_small>(info, pool, bytes);
}

void* allocLarge(j_common_ptr info, int pool, std::size_t bytes)
{
    return delegated<&jpeg_memory_mgr::alloc_large>(info, pool, bytes);
}

JSAMPARRAY allocSampleArray(j_common_ptr info, int pool, JDIMENSION samples, JDIMENSION rows)
{
    return delegated<&jpeg_memory_mgr::alloc_sarray>(info, pool, samples, rows);
}

JBLOCKARRAY allocBlockArray(j_common_ptr info, int pool, JDIMENSION blocks, JDIMENSION rows)
{
    return delegated<&jpeg_memory_mgr::alloc_barray>(info, pool, blocks, rows);
}

jvirt_sarray_ptr requestSampleImage(j_common_ptr info, int pool, boolean preZero,
    JDIMENSION samples, JDIMENSION rows, JDIMENSION access)
{
    return delegated<&jpeg_memory_mgr::request_virt_sarray>(
        info, pool, preZero, samples, rows, access);
}

JSAMPARRAY accessSampleImage(
    j_common_ptr info, jvirt_sarray_ptr image, JDIMENSION start, JDIMENSION rows, boolean write)
{
    return delegated<&jpeg_memory_mgr::access_virt_sarray>(info, image, start, rows, write);
}

// Every array is cleared before use, as huge pages fresh from the kernel are, whatever
// preZero asks.
jvirt_barray_ptr requestBlockImage(j_common_ptr info, int pool, boolean, JDIMENSION blocksPerRow,
    JDIMENSION rows, JDIMENSION maxAccess)
{
    if (pool != JPOOL_IMAGE) fail(info, JERR_BAD_POOL_ID);
    auto* array = static_cast<jvirt_barray_control*>(
        allocSmall(info, JPOOL_IMAGE, sizeof(jvirt_barray_control)));
    *array = { blocksPerRow, rows, maxAccess, 0, nullptr, ours(info).arrays };
    ours(info).arrays = array;
    return array;
}

void realizeImages(j_common_ptr info)
{
    delegated<&jpeg_memory_mgr::realize_virt_arrays>(info);
    JpegCoefficientMemory& memory = ours(info);
    std::size_t bytes = 0;
    for (const jvirt_barray_control* array = memory.arrays; array; array = array->next)
        bytes += std::size_t(array->blocksPerRow) * array->rows * sizeof(JBLOCK);
    if (bytes == 0 || memory.buffer) return;
    memory.buffer = mapHugePages(bytes);
    if (!memory.buffer) fail(info, JERR_OUT_OF_MEMORY);
    memory.bufferBytes = bytes;

    for (jvirt_barray_control* array = memory.arrays; array; array = array->next) {
        array->rowPointers = static_cast<JBLOCKARRAY>(
            allocSmall(info, JPOOL_IMAGE, array->rows * sizeof(JBLOCKROW)));
    }
    // Row after row, always from the component whose next row lies highest in the picture,
    // as the output pass reads them; within each component the rows stay in order.
    auto* next = static_cast<JBLOCK*>(memory.buffer);
    JDIMENSION placed[16] {}; // libjpeg has at most ten components
    for (;;) {
        jvirt_barray_control* highest = nullptr;
        std::size_t index = 0;
        std::size_t highestIndex = 0;
        for (jvirt_barray_control* array = memory.arrays; array; array = array->next, ++index) {
            if (placed[index] == array->rows) continue;
            // placed / rows, compared without division.
            if (!highest
                || std::uint64_t(placed[index]) * highest->rows
                    < std::uint64_t(placed[highestIndex]) * array->rows) {
                highest = array;
                highestIndex = index;
            }
        }
        if (!highest) break;
        highest->rowPointers[placed[highestIndex]++] = next;
        next += highest->blocksPerRow;
    }
}

JBLOCKARRAY accessBlockImage(
    j_common_ptr info, jvirt_barray_ptr array, JDIMENSION start, JDIMENSION rows, boolean write)
{
    if (!array->rowPointers || start + rows > array->rows) fail(info, JERR_BAD_VIRTUAL_ACCESS);
    // Only the output pass reads without writing, top to bottom; it may look back up to
    // as many rows as it asks for at most.
    if (!write && start > array->maxAccess && start - array->maxAccess > array->read) {
        array->read = start - array->maxAccess;
        ours(info).discardReadRows();
    }
    return array->rowPointers + start;
}

void freePool(j_common_ptr info, int pool)
{
    delegated<&jpeg_memory_mgr::free_pool>(info, pool);
    if (pool == JPOOL_IMAGE) {
        ours(info).arrays = nullptr; // they lived in the image pool
        ours(info).release();
    }
}

void selfDestruct(j_common_ptr info)
{
    JpegCoefficientMemory& memory = ours(info);
    memory.release();
    info->mem = memory.library;
    memory.library->self_destruct(info);
}

} // namespace

void JpegCoefficientMemory::install(jpeg_decompress_struct& decompressor)
{
    library = decompressor.mem;
    methods = *library;
    methods.alloc_small = allocSmall;
    methods.alloc_large = allocLarge;
    methods.alloc_sarray = allocSampleArray;
    methods.alloc_barray = allocBlockArray;
    methods.request_virt_sarray = requestSampleImage;
    methods.request_virt_barray = requestBlockImage;
    methods.realize_virt_arrays = realizeImages;
    methods.access_virt_sarray = accessSampleImage;
    methods.access_virt_barray = accessBlockImage;
    methods.free_pool = freePool;
    methods.self_destruct = selfDestruct;
    arrays = nullptr;
    buffer = nullptr;
    bufferBytes = 0;
    discardedBytes = 0;
    decompressor.mem = &methods;
}

void JpegCoefficientMemory::release()
{
    unmapHugePages(buffer, bufferBytes);
    buffer = nullptr;
    bufferBytes = 0;
    discardedBytes = 0;
}

void JpegCoefficientMemory::discardReadRows()
{
    // The lowest address still to be read; everything below it has been.
    const auto* start = static_cast<const unsigned char*>(buffer);
    std::size_t needed = bufferBytes;
    for (const jvirt_barray_control* array = arrays; array; array = array->next) {
        if (array->read < array->rows) {
            const auto* row
                = reinterpret_cast<const unsigned char*>(array->rowPointers[array->read]);
            needed = std::min(needed, std::size_t(row - start));
        }
    }
    if (needed <= discardedBytes) return;
    discardHugePages(static_cast<unsigned char*>(buffer) + discardedBytes, needed - discardedBytes);
    // Only whole huge pages go; the part of one that is left waits for the next call.
    discardedBytes += (needed - discardedBytes) / (std::size_t(2) << 20) * (std::size_t(2) << 20);
}

} // namespace rotasi
