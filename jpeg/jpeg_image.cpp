#include "jpeg_image.h"

#include "form/design.h"
#include "internal/area_resampler.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <vector>

namespace rotasi {

namespace {

// libjpeg reports a broken stream by calling error_exit, which must not return. It jumps
// back into whichever step below is running; those steps hold no C++ object that a jump
// could skip the destructor of.
struct Decoder {
    QByteArrayView data;
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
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

// Rows are decoded a strip at a time into a small buffer and handed on from there.
constexpr int kStripRows = 16;

bool create(Decoder& decoder)
{
    if (setjmp(decoder.failed)) return false;
    jpeg_create_decompress(&decoder.info);
    return true;
}

bool readHeader(Decoder& decoder, QSize shownSize)
{
    if (setjmp(decoder.failed)) return false;
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(decoder.data.data()),
        static_cast<unsigned long>(decoder.data.size()));
    jpeg_read_header(&decoder.info, TRUE);
    decoder.info.out_color_space = kScreenOrder;
    // The decoder's DCT scaling, by the rule the page's build decodes with as well.
    decoder.info.scale_num
        = unsigned(decodeEighths({ int(decoder.info.image_width), int(decoder.info.image_height) },
            { shownSize.width(), shownSize.height() }));
    decoder.info.scale_denom = 8;
    jpeg_calc_output_dimensions(&decoder.info);
    return true;
}

// Where decoded rows go: called with each row and its number.
struct RowSink {
    void (*take)(void* sink, const uchar* row, int y);
    void* sink;
};

// Decodes rows [firstRow, endRow) a strip at a time and hands each to the sink; the rows
// above are skipped and those below never decoded.
bool readRows(Decoder& decoder, uchar* strip, int firstRow, int endRow, RowSink sink)
{
    if (setjmp(decoder.failed)) return false;
    jpeg_start_decompress(&decoder.info);
    const std::size_t bytesPerRow = std::size_t(decoder.info.output_width) * 4;
    JSAMPROW rows[kStripRows];
    for (int i = 0; i < kStripRows; ++i)
        rows[i] = strip + std::size_t(i) * bytesPerRow;
    if (firstRow > 0) jpeg_skip_scanlines(&decoder.info, JDIMENSION(firstRow));
    while (int(decoder.info.output_scanline) < endRow) {
        const int y = int(decoder.info.output_scanline);
        const int read = int(
            jpeg_read_scanlines(&decoder.info, rows, JDIMENSION(std::min(kStripRows, endRow - y))));
        for (int i = 0; i < read; ++i)
            sink.take(sink.sink, rows[i], y + i);
    }
    if (decoder.info.output_scanline == decoder.info.output_height)
        jpeg_finish_decompress(&decoder.info);
    else
        jpeg_abort_decompress(&decoder.info);
    return true;
}

// Copies the columns of `part` from the rows of `part` into `image`.
struct PartCopy {
    QImage* image;
    QRect part;

    static void take(void* self, const uchar* row, int y)
    {
        const auto& copy = *static_cast<PartCopy*>(self);
        std::memcpy(copy.image->scanLine(y - copy.part.top()), row + copy.part.left() * 4,
            std::size_t(copy.part.width()) * 4);
    }
};

void resample(void* resampler, const uchar* row, int)
{
    static_cast<AreaResampler*>(resampler)->addRow(row);
}

// The part of the given size centred as QPoint's halving centres a picture on a control,
// so that the part drawn centred lands where the whole picture's pixels would.
QRect centredPart(QSize whole, QSize part)
{
    const QPoint topLeft
        = QPoint(whole.width(), whole.height()) / 2 - QPoint(part.width(), part.height()) / 2;
    return QRect(topLeft, part);
}

QImage decodeWith(Decoder& decoder, QSize shownSize, QSize keptPart)
{
    if (!readHeader(decoder, shownSize) || decoder.info.out_color_components != 4) return {};
    const QSize decoded(int(decoder.info.output_width), int(decoder.info.output_height));
    std::vector<uchar> strip(std::size_t(decoded.width()) * 4 * kStripRows);

    if (!shownSize.isEmpty() && shownSize != decoded) {
        if (AreaResampler::canShrink(decoded, shownSize)) {
            // Shrunk as it streams in: the picture at its decoded size never exists whole.
            QImage image(shownSize, QImage::Format_RGB32);
            AreaResampler resampler(decoded, image);
            if (image.isNull()
                || !readRows(decoder, strip.data(), 0, decoded.height(), { resample, &resampler }))
                return {};
            return image;
        }
        // Enlarged (a screen with more pixels than the picture has), or shrunk further than
        // the decoder's eighths reach: Qt's resample.
        QImage whole(decoded, QImage::Format_RGB32);
        PartCopy copy { &whole, whole.rect() };
        if (whole.isNull()
            || !readRows(decoder, strip.data(), 0, decoded.height(), { PartCopy::take, &copy }))
            return {};
        return whole.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const QRect part
        = !keptPart.isEmpty() && QRect(QPoint(), decoded).contains(centredPart(decoded, keptPart))
        ? centredPart(decoded, keptPart)
        : QRect(QPoint(), decoded);
    QImage image(part.size(), QImage::Format_RGB32);
    PartCopy copy { &image, part };
    if (image.isNull()
        || !readRows(
            decoder, strip.data(), part.top(), part.bottom() + 1, { PartCopy::take, &copy }))
        return {};
    return image;
}

} // namespace

QImage decodeJpeg(QByteArrayView data, QSize shownSize, QSize keptPart)
{
    Decoder decoder;
    decoder.data = data;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = jumpBack;
    decoder.errors.output_message = keepQuiet;
    decoder.info.client_data = &decoder;
    QImage image;
    if (create(decoder)) image = decodeWith(decoder, shownSize, keptPart);
    jpeg_destroy_decompress(&decoder.info);
    return image;
}

} // namespace rotasi
