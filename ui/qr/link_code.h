#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace rotasi {

// The quiet zone around a code, in modules: scanners need it to find the code, and both
// front ends draw the same one.
inline constexpr int kQrQuietZone = 4;

// A link as a QR code, the same code the page draws: error correction MEDIUM (raised where it
// costs no larger code), so a code on a washed-out projector still reads, with the quiet zone
// around it.
class LinkCode {
public:
    // The code of a text, or nothing when the text is too long for any QR code.
    static std::optional<LinkCode> of(const QString& text);

    // Modules across, the quiet zone included.
    int size() const { return size_; }
    bool isDark(int x, int y) const { return dark_[static_cast<std::size_t>(y * size_ + x)]; }
    // Black modules on white, `scale` pixels a module.
    QImage image(int scale) const;

private:
    int size_ = 0;
    std::vector<bool> dark_;
};

} // namespace rotasi
