#include "area_resampler.h"

#include <algorithm>
#include <cstring>

namespace rotasi {

namespace {

constexpr int kWeightOne = 256;
// Where red, green and blue sit within an RGB32 pixel in memory.
constexpr int kChannelBytes[3] = { Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 2 : 1,
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 1 : 2, Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 0 : 3 };

} // namespace

bool AreaResampler::canShrink(QSize sourceSize, QSize targetSize)
{
    return targetSize.width() <= sourceSize.width() && targetSize.height() <= sourceSize.height()
        && targetSize.width() * 2 > sourceSize.width()
        && targetSize.height() * 2 > sourceSize.height();
}

AreaResampler::Taps AreaResampler::tapsFor(int sourceLength, int targetLength)
{
    // In units of 1 / (source * target): target pixel i spans [i * source, (i + 1) *
    // source), source pixel j spans [j * target, (j + 1) * target).
    Taps taps;
    const auto source = std::int64_t(sourceLength);
    const auto target = std::int64_t(targetLength);
    for (std::int64_t i = 0; i < target; ++i) {
        const std::int64_t begin = i * source;
        const std::int64_t end = begin + source;
        const auto first = begin / target;
        std::array<std::uint16_t, kTaps> weights {};
        int given = 0;
        int largest = 0;
        for (int tap = 0; tap < kTaps; ++tap) {
            const std::int64_t from = std::max(begin, (first + tap) * target);
            const std::int64_t to = std::min(end, (first + tap + 1) * target);
            if (to <= from) break;
            weights[tap] = std::uint16_t(((to - from) * kWeightOne + source / 2) / source);
            given += weights[tap];
            if (weights[tap] > weights[largest]) largest = tap;
        }
        // The weights of a pixel add up to exactly one, so flat areas keep their colour.
        weights[largest] = std::uint16_t(weights[largest] + kWeightOne - given);
        taps.first.push_back(int(first));
        taps.weights.push_back(weights);
    }
    return taps;
}

AreaResampler::AreaResampler(QSize sourceSize, QImage& target)
    : target_(target)
    , sourceWidth_(sourceSize.width())
    , across_(tapsFor(sourceSize.width(), target.width()))
    , down_(tapsFor(sourceSize.height(), target.height()))
    , recentRows_(std::size_t(kTaps) * std::size_t(sourceSize.width()) * 4)
    , blended_((std::size_t(sourceSize.width()) + kTaps - 1) * 4)
{
}

void AreaResampler::addRow(const uchar* sourceRow)
{
    const std::size_t rowBytes = std::size_t(sourceWidth_) * 4;
    std::memcpy(
        recentRows_.data() + std::size_t(nextSourceRow_ % kTaps) * rowBytes, sourceRow, rowBytes);
    ++nextSourceRow_;
    while (nextTargetRow_ < target_.height()) {
        const std::size_t row = std::size_t(nextTargetRow_);
        int needed = down_.first[row] + 1;
        for (int tap = 1; tap < kTaps; ++tap) {
            if (down_.weights[row][std::size_t(tap)] > 0) needed = down_.first[row] + tap + 1;
        }
        if (needed > nextSourceRow_) break;
        finishRow(nextTargetRow_++);
    }
}

void AreaResampler::finishRow(int targetRow)
{
    const std::size_t row = std::size_t(targetRow);
    const std::size_t rowBytes = std::size_t(sourceWidth_) * 4;
    const auto& down = down_.weights[row];
    // A tap with no weight reads the first row, which is always at hand.
    const uchar* rows[kTaps];
    for (int tap = 0; tap < kTaps; ++tap) {
        const int source = down[std::size_t(tap)] > 0 ? down_.first[row] + tap : down_.first[row];
        rows[tap] = recentRows_.data() + std::size_t(source % kTaps) * rowBytes;
    }

    // Down first, all four bytes of every pixel alike: at most 255 * 256, within 16 bits.
    std::uint16_t* blended = blended_.data();
    for (std::size_t i = 0; i < rowBytes; ++i) {
        blended[i]
            = std::uint16_t(rows[0][i] * down[0] + rows[1][i] * down[1] + rows[2][i] * down[2]);
    }

    // Then across, to whole levels, rounded. The width is read once: width() is a call into
    // Qt, which the loop would otherwise make again for every pixel.
    auto* out = reinterpret_cast<QRgb*>(target_.scanLine(targetRow));
    constexpr std::uint32_t half = 1u << 15;
    const int width = target_.width();
    for (int x = 0; x < width; ++x) {
        const auto& across = across_.weights[std::size_t(x)];
        const std::uint16_t* from = blended + std::size_t(across_.first[std::size_t(x)]) * 4;
        std::uint32_t sums[3] = { half, half, half };
        for (int tap = 0; tap < kTaps; ++tap) {
            for (int channel = 0; channel < 3; ++channel) {
                sums[channel] += std::uint32_t(from[tap * 4 + kChannelBytes[channel]])
                    * across[std::size_t(tap)];
            }
        }
        out[x] = qRgb(int(sums[0] >> 16), int(sums[1] >> 16), int(sums[2] >> 16));
    }
}

} // namespace rotasi
