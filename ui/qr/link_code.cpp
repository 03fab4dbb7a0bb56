#include "link_code.h"

#include <algorithm>
#include <qrcodegen.hpp>

namespace rotasi {

std::optional<LinkCode> LinkCode::of(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    try {
        const qrcodegen::QrCode code
            = qrcodegen::QrCode::encodeText(bytes.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        LinkCode made;
        const int modules = code.getSize();
        made.size_ = modules + 2 * kQrQuietZone;
        made.dark_.assign(static_cast<std::size_t>(made.size_ * made.size_), false);
        for (int y = 0; y < modules; ++y) {
            for (int x = 0; x < modules; ++x) {
                made.dark_[static_cast<std::size_t>(
                    (y + kQrQuietZone) * made.size_ + x + kQrQuietZone)]
                    = code.getModule(x, y);
            }
        }
        return made;
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

QImage LinkCode::image(int scale) const
{
    const int side = size_ * scale;
    QImage picture(side, side, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    for (int y = 0; y < size_; ++y) {
        uchar* line = picture.scanLine(y * scale);
        for (int x = 0; x < size_; ++x) {
            if (isDark(x, y)) std::fill_n(line + x * scale, scale, uchar(0));
        }
        // The module's other pixel rows are the same as its first.
        for (int row = 1; row < scale; ++row)
            std::copy_n(line, side, picture.scanLine(y * scale + row));
    }
    return picture;
}

} // namespace rotasi
