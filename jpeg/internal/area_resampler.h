#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

namespace rotasi {

// Shrinks a picture by averaging over areas, with rows streaming in from the decoder one
// at a time, so that the picture at its decoded size never has to exist as a whole. Each
// shown pixel is the mean of the source area it covers, each source pixel weighted by
// how much of it lies inside (a box filter), to within a rounding step. Made for the
// decoder's last step, which shrinks by less than half: a shown pixel covers at most
// three source pixels each way.
class AreaResampler {
public:
    // Shrinks `sourceSize` (RGB32 pixels) into `target` (RGB32), which must be no larger
    // either way and more than half as large.
    AreaResampler(QSize sourceSize, QImage& target);

    static bool canShrink(QSize sourceSize, QSize targetSize);

    // Takes the next source row; every finished target row is written at once.
    void addRow(const uchar* sourceRow);

private:
    static constexpr int kTaps = 3;
    // For each target pixel along one direction: the first source pixel it covers and the
    // weights (out of 256) of it and the next two.
    struct Taps {
        std::vector<int> first;
        std::vector<std::array<std::uint16_t, kTaps>> weights;
    };
    static Taps tapsFor(int sourceLength, int targetLength);
    void finishRow(int targetRow);

    QImage& target_;
    int sourceWidth_;
    Taps across_;
    Taps down_;
    int nextSourceRow_ = 0;
    int nextTargetRow_ = 0;
    // The last three source rows, by row number modulo three.
    std::vector<uchar> recentRows_;
    // A target row's source rows blended down, in 1/256 steps, with two blank pixels
    // at the end for the taps past the edge.
    std::vector<std::uint16_t> blended_;
};

} // namespace rotasi
