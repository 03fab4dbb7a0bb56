#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace rotasi {

// Decodes a JPEG picture straight into the 32-bit pixels the screen paints
// (QImage::Format_RGB32), with no 24-bit stage in between. Given a shown size, it scales
// as Qt's own JPEG reader does at its top quality, so the picture looks the same: the
// decoder's DCT scaling to the smallest eighth at or above the shown size, then a smooth
// resample to the exact size. An empty shown size keeps the stored size. A picture shown
// unscaled and centred on a smaller control keeps only the centred part of `keptPart`'s
// size that can show (drawn centred, it lands where the whole picture's pixels would).
// Returns a null image for data it cannot read. Safe to call from any thread, before any
// Qt application object exists; the decoder's own buffers are released before it returns.
QImage decodeJpeg(QByteArrayView data, QSize shownSize = {}, QSize keptPart = {});

} // namespace rotasi
