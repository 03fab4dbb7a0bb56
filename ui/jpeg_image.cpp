#include "jpeg_image.h"

#include "huge_pages.h"
#include "jpeg_coefficient_memory.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace rotasi {

namespace {

// libjpeg reports a broken stream by calling error_exit, which must not return. It jumps
// back into whichever step below is running; those steps hold no C++ object that a jump
// could skip the destructor of.
struct Decoder {
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    JpegCoefficientMemory memory {};
    std::jmp_buf failed {};
};

extern "C" void jumpBack(j_common_ptr info)
{
    std::longjmp(static_cast<Decoder*>(info->client_data)->failed, 1);
}

extern "C" void keepQuiet(j_common_ptr) { }

// The byte order of Format_RGB32 in memory, with the fourth byte set to 0xff.
constexpr J_COLOR_SPACE kScreenOrder
    = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Eighths as Qt's reader picks them: the fewest that still cover the shown size, never
// more than eight (enlarging inside the decoder is slower than the resample after it).
unsigned scaleEighths(unsigned width, unsigned height, QSize shownSize)
{
    if (shownSize.isEmpty()) return 8;
    const double factor
        = std::min(double(width) / shownSize.width(), double(height) / shownSize.height());
    return unsigned(std::clamp(int(std::ceil(8 / factor)), 1, 8));
}

bool create(Decoder& decoder)
{
    if (setjmp(decoder.failed)) return false;
    jpeg_create_decompress(&decoder.info);
    decoder.memory.install(decoder.info);
    return true;
}

bool readHeader(Decoder& decoder, QByteArrayView data, QSize shownSize)
{
    if (setjmp(decoder.failed)) return false;
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(data.data()),
        static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder.info, TRUE);
    decoder.info.out_color_space = kScreenOrder;
    decoder.info.scale_num
        = scaleEighths(decoder.info.image_width, decoder.info.image_height, shownSize);
    decoder.info.scale_denom = 8;
    jpeg_calc_output_dimensions(&decoder.info);
    return true;
}

// Writes every scanline straight into the rows it is given.
bool readPixels(Decoder& decoder, JSAMPROW* rows)
{
    if (setjmp(decoder.failed)) return false;
    jpeg_start_decompress(&decoder.info);
    while (decoder.info.output_scanline < decoder.info.output_height) {
        const JDIMENSION done = decoder.info.output_scanline;
        jpeg_read_scanlines(&decoder.info, rows + done, decoder.info.output_height - done);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

// An image in huge pages, for the decoder's output before it is resampled or cut down.
QImage passingImage(int width, int height)
{
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    void* memory = mapHugePages(bytes);
    if (!memory) return {};
    struct Mapping {
        void* memory;
        std::size_t bytes;
    };
    return QImage(
        static_cast<uchar*>(memory), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* mapping) {
            auto* pages = static_cast<Mapping*>(mapping);
            unmapHugePages(pages->memory, pages->bytes);
            delete pages;
        },
        new Mapping { memory, bytes });
}

QImage decodeAtEighths(Decoder& decoder, QByteArrayView data, QSize shownSize)
{
    if (!readHeader(decoder, data, shownSize) || decoder.info.out_color_components != 4) return {};
    QImage image = passingImage(int(decoder.info.output_width), int(decoder.info.output_height));
    if (image.isNull()) return {};
    std::vector<JSAMPROW> rows(std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        rows[std::size_t(y)] = image.scanLine(y);
    if (!readPixels(decoder, rows.data())) return {};
    return image;
}

// The part of the given size centred as QPoint's halving centres a picture on a control,
// so that the part drawn centred lands where the whole picture's pixels would.
QRect centredPart(QSize whole, QSize part)
{
    const QPoint topLeft
        = QPoint(whole.width(), whole.height()) / 2 - QPoint(part.width(), part.height()) / 2;
    return QRect(topLeft, part);
}

} // namespace

QImage decodeJpeg(QByteArrayView data, QSize shownSize, QSize keptPart)
{
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = jumpBack;
    decoder.errors.output_message = keepQuiet;
    decoder.info.client_data = &decoder;
    QImage image;
    if (create(decoder)) image = decodeAtEighths(decoder, data, shownSize);
    jpeg_destroy_decompress(&decoder.info);
    decoder.memory.release();
    if (image.isNull()) return {};

    // Resampled or cut into ordinary memory; the huge pages go back with `image`.
    if (!shownSize.isEmpty() && image.size() != shownSize)
        return image.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect part = centredPart(image.size(), keptPart);
    if (!keptPart.isEmpty() && image.rect().contains(part)) return image.copy(part);
    return image.copy();
}

} // namespace rotasi
