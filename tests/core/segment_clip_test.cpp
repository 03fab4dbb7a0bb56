#include "case_name.h"
#include "scene/segment_clip.h"

#include <cfloat>
#include <gtest/gtest.h>

using namespace rotasi;

namespace {

struct ClipCase {
    const char* name;
    Segment segment;
    std::optional<Segment> expected;
};

void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClipSegment : public testing::TestWithParam<ClipCase> { };

TEST_P(ClipSegment, KeepsThePartInsideTheBox)
{
    const Box2 box { 0, 0, 100, 50 };
    const std::optional<Segment> clipped = clipSegment(GetParam().segment, box);
    ASSERT_EQ(clipped.has_value(), GetParam().expected.has_value());
    if (!clipped) return;
    const double tolerance = 1e-9;
    EXPECT_NEAR(clipped->x1, GetParam().expected->x1, tolerance);
    EXPECT_NEAR(clipped->y1, GetParam().expected->y1, tolerance);
    EXPECT_NEAR(clipped->x2, GetParam().expected->x2, tolerance);
    EXPECT_NEAR(clipped->y2, GetParam().expected->y2, tolerance);
}

constexpr double kHuge = FLT_MAX;

INSTANTIATE_TEST_SUITE_P(Segments, ClipSegment,
    testing::Values(ClipCase { "Inside", { 10, 10, 90, 40 }, Segment { 10, 10, 90, 40 } },
        ClipCase { "Outside", { 200, 10, 300, 40 }, std::nullopt },
        ClipCase { "AcrossLeftEdge", { -50, 20, 50, 20 }, Segment { 0, 20, 50, 20 } },
        ClipCase { "AcrossWholeBox", { -kHuge, 25, kHuge, 25 }, Segment { 0, 25, 100, 25 } },
        ClipCase { "HugeDiagonal", { -kHuge, -kHuge, kHuge, kHuge }, Segment { 0, 0, 50, 50 } },
        ClipCase { "HugeShallow", { -1e38, 10, 1e38, 40 }, Segment { 0, 25, 100, 25 } },
        ClipCase { "HugeSteep", { 30, -1e38, 70, 1e38 }, Segment { 50, 0, 50, 50 } },
        ClipCase { "HugeAlongTopEdge", { -kHuge, 0, kHuge, 0 }, Segment { 0, 0, 100, 0 } },
        ClipCase { "HugeThroughCorner", { -kHuge, kHuge, kHuge, -kHuge }, Segment { 0, 0, 0, 0 } },
        ClipCase { "HugeMissing", { -kHuge, 60, kHuge, 60 }, std::nullopt },
        ClipCase { "ZeroLengthInside", { 30, 30, 30, 30 }, Segment { 30, 30, 30, 30 } },
        ClipCase { "ZeroLengthOutside", { -3, 30, -3, 30 }, std::nullopt },
        ClipCase { "OnTheEdge", { 0, -10, 0, 60 }, Segment { 0, 0, 0, 50 } },
        ClipCase { "Reversed", { 150, 40, -50, 40 }, Segment { 100, 40, 0, 40 } }),
    CaseName());

} // namespace
