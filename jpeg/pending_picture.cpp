#include "pending_picture.h"

#include "internal/decode_finished_hook.h"
#include "jpeg_image.h"

#include <QResource>
#include <atomic>

namespace rotasi {

namespace {

std::atomic<DecodeFinishedHook> decodeFinished { nullptr };

QImage decodeResource(const QString& resource, QSize deviceSize, QSize keptPart)
{
    // A picture stored uncompressed in the program is read in place, with no copy.
    const QByteArray bytes = QResource(resource).uncompressedData();
    QImage image = decodeJpeg(bytes, deviceSize, keptPart);
    if (const DecodeFinishedHook hook = decodeFinished.load()) hook();
    return image;
}

} // namespace

void setDecodeFinishedHook(DecodeFinishedHook hook)
{
    decodeFinished.store(hook);
}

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
