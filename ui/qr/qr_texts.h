#pragma once

#include <QString>

namespace rotasi {

// The words around a link's QR code, in the user's language.
class QrTexts {
public:
    // The name of the code, for a screen reader and the full-screen window's title.
    static QString title();
    static QString fullScreen();
    // Why no code is shown for a link that is only a query.
    static QString needsAddress();
    static QString tooLong();
};

} // namespace rotasi
