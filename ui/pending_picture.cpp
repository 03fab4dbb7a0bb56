#include "pending_picture.h"

#include "jpeg_image.h"

#include <QResource>

namespace rotasi {

namespace {

QImage decodeResource(const QString& resource, QSize deviceSize, QSize keptPart)
{
    // A picture stored uncompressed in the program is read in place, with no copy.
    const QByteArray bytes = QResource(resource).uncompressedData();
    return decodeJpeg(bytes, deviceSize, keptPart);
}

} // namespace

PendingPicture PendingPicture::decode(const QString& resource, QSize deviceSize, QSize keptPart)
{
    PendingPicture pending;
    pending.resource_ = resource;
    pending.deviceSize_ = deviceSize;
    pending.keptPart_ = keptPart;
    pending.image_ = std::async(std::launch::async, decodeResource, resource, deviceSize, keptPart);
    return pending;
}

bool PendingPicture::isFor(const QString& resource, QSize deviceSize, QSize keptPart) const
{
    return isValid() && resource_ == resource && deviceSize_ == deviceSize && keptPart_ == keptPart;
}

QImage PendingPicture::take()
{
    if (!isValid()) return {};
    return image_.get();
}

} // namespace rotasi
