#include "qr_texts.h"

#include <QCoreApplication>

namespace rotasi {

QString QrTexts::title()
{
    //: The name of the picture of a link that a phone's camera reads.
    return QCoreApplication::translate("QrCode", "QR code of the link", "title");
}

QString QrTexts::fullScreen()
{
    //: Shows the QR code over the whole screen, for a projector.
    return QCoreApplication::translate("QrCode", "Full screen", "full screen");
}

QString QrTexts::needsAddress()
{
    //: --page is the command-line option; keep it as it is.
    return QCoreApplication::translate("QrCode",
        "A phone needs the page's whole address to open the link, so no QR code is shown: start "
        "Rotasi with --page and the page's address.",
        "needs address");
}

QString QrTexts::tooLong()
{
    return QCoreApplication::translate(
        "QrCode", "The link is too long for a QR code: send it as text.", "too long");
}

} // namespace rotasi
