#include "picture_preload.h"

#include "picture_button.h"

#include <array>

namespace rotasi {

namespace {

// Filled before the application object exists, emptied as the controls take their pictures.
std::array<PendingPicture, 2> preloaded;

// The screen is not known yet: the ratio Qt will use unless the screen itself asks for
// more. A wrong guess costs a second decode, nothing else.
qreal expectedPixelRatio()
{
    bool isNumber = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    return isNumber && factor > 0 ? factor : 1.0;
}

} // namespace

QSize pictureButtonSize()
{
    for (const Control& control : designControls()) {
        if (control.kind == ControlKind::PictureButton) return twipsRect(control.place).size();
    }
    return {};
}

void preloadPictures()
{
    preloaded[0] = PendingPicture::decode(
        QString::fromLatin1(kBackgroundResource), kBackgroundRect.size() * expectedPixelRatio());
    preloaded[1] = PendingPicture::decode(QString::fromLatin1(kButtonPictureResource), {},
        PictureButton::keptPictureSize(pictureButtonSize()));
}

void dropPreloadedPictures()
{
    for (PendingPicture& pending : preloaded)
        pending.take();
}

PendingPicture pendingPicture(const QString& resource, QSize deviceSize, QSize keptPart)
{
    for (PendingPicture& pending : preloaded) {
        if (pending.isFor(resource, deviceSize, keptPart)) return std::move(pending);
    }
    PendingPicture fresh = PendingPicture::decode(resource, deviceSize, keptPart);
    // A preload of this picture at another size (the screen's ratio was guessed wrong) is
    // of no use: it is let go once it ends, while the fresh decode runs.
    for (PendingPicture& pending : preloaded) {
        if (pending.isFor(resource)) pending = PendingPicture();
    }
    return fresh;
}

} // namespace rotasi
