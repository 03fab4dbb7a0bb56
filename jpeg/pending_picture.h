#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <future>

namespace rotasi {

// A stored picture being decoded on a thread of its own, so that the decoding overlaps
// whatever the program does meanwhile; it is waited for only where it is first needed.
class PendingPicture {
public:
    PendingPicture() = default;

    // Starts decoding the picture stored at `resource`, scaled to `deviceSize` in device
    // pixels (empty: as stored), keeping only the centred part of `keptPart`'s size when
    // given (see decodeJpeg). Needs no application object.
    static PendingPicture decode(
        const QString& resource, QSize deviceSize = {}, QSize keptPart = {});

    bool isFor(const QString& resource, QSize deviceSize, QSize keptPart) const;
    bool isFor(const QString& resource) const { return isValid() && resource_ == resource; }
    bool isValid() const { return image_.valid(); }

    // Waits for the picture and hands it over; a picture that cannot be read is a null
    // image. Afterwards this holds nothing.
    QImage take();

private:
    QString resource_;
    QSize deviceSize_;
    QSize keptPart_;
    std::future<QImage> image_;
};

} // namespace rotasi
