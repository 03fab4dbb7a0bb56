#include "pending_picture.h"

#include "jpeg_image.h"

#include <QResource>
#include <atomic>
#include <chrono>

namespace rotasi {

namespace {

std::atomic<long long> lastFinished { 0 };

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QImage decodeResource(const QString& resource, QSize deviceSize, QSize keptPart)
{
    // A picture stored uncompressed in the program is read in place, with no copy.
    const QByteArray bytes = QResource(resource).uncompressedData();
    QImage image = decodeJpeg(bytes, deviceSize, keptPart);
    const long long finished = nowNs();
    long long latest = lastFinished.load();
    while (latest < finished && !lastFinished.compare_exchange_weak(latest, finished)) { }
    return image;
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

long long PendingPicture::lastFinishedNs()
{
    return lastFinished.load();
}

QImage PendingPicture::take()
{
    if (!isValid()) return {};
    return image_.get();
}

} // namespace rotasi
