#include "case_name.h"
#include "runtime/number_text.h"
#include "scene/caption.h"
#include "scene/scene.h"
#include "start_triangle.h"

#include <gtest/gtest.h>

using namespace rotasi;

namespace {

void expectEndpoints(const Line& line, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(line.x1, x1);
    EXPECT_EQ(line.y1, y1);
    EXPECT_EQ(line.x2, x2);
    EXPECT_EQ(line.y2, y2);
}

void expectDesignTriangle(const Scene& scene)
{
    for (int edge = 0; edge < 3; ++edge) {
        const auto& [x1, y1, x2, y2] = kStartEdges[static_cast<std::size_t>(edge)];
        expectEndpoints(scene.line(edge + 3), x1, y1, x2, y2);
    }
}

TEST(Scene, DesignValues)
{
    const Scene scene;
    expectEndpoints(scene.line(1), 0, 2760, 7320, 2760);
    expectEndpoints(scene.line(2), 3600, 120, 3600, 5640);
    expectDesignTriangle(scene);
    for (int axis : { 1, 2 }) {
        EXPECT_EQ(scene.line(axis).borderColor.red, 255);
        EXPECT_EQ(scene.line(axis).borderColor.green, 0);
        EXPECT_EQ(scene.line(axis).borderWidth, 1);
    }
    for (int edge : { 3, 4, 5 }) {
        EXPECT_EQ(scene.line(edge).borderColor.red, 0);
        EXPECT_EQ(scene.line(edge).borderColor.green, 192);
        EXPECT_EQ(scene.line(edge).borderWidth, 2);
    }
    EXPECT_THROW(scene.line(0), std::out_of_range);
    EXPECT_THROW(scene.line(6), std::out_of_range);
}

TEST(Scene, OriginAndCartesianMapping)
{
    const Scene scene;
    EXPECT_EQ(scene.origin().x, 3600);
    EXPECT_EQ(scene.origin().y, 2760);
    EXPECT_EQ(scene.cartesianX(3600), 0);
    EXPECT_EQ(scene.cartesianY(2760), 0);
    EXPECT_EQ(scene.cartesianX(0), -3600);
    EXPECT_EQ(scene.cartesianY(0), 2760);
    EXPECT_LT(scene.cartesianY(3000), 0);
}

TEST(Scene, ResetPutsAnyTriangleBack)
{
    Scene scene;
    const Line odd { -1e30f, 5.5f, 3e38f, -0.0f, {}, 7 };
    scene.setTriangle({ odd, odd, odd });
    scene.reset();
    expectDesignTriangle(scene);
    EXPECT_EQ(scene.line(3).borderWidth, 2); // only the endpoints are the triangle's state
    scene.reset();
    expectDesignTriangle(scene);
    EXPECT_EQ(scene.origin().x, 3600);
    EXPECT_EQ(scene.origin().y, 2760);
}

TEST(Caption, StartupShowsOriginYThenX)
{
    EXPECT_EQ(startupCaption(Scene()), "2760,3600");
}

TEST(TriangleVertices, TopCornerAndFarCornerInCartesianTwips)
{
    std::string corners;
    for (const Point& vertex : triangleVertices(Scene()))
        corners += (corners.empty() ? "(" : ", (") + numberText(vertex.x) + ", "
            + numberText(vertex.y) + ")";
    EXPECT_EQ(corners, kStartCorners);
}

// Each vertex reads as the read-out would show the pointer resting on it, also where the
// 32-bit subtraction rounds (far out, fractions, the axis itself).
TEST(TriangleVertices, CountedAsTheReadOutCounts)
{
    Scene scene;
    const Line line3 { 3600.25f, 2760, 1e9f + 7, -0.0f, { 0, 192, 0 }, 2 };
    const Line line4 { 3600.25f, 2760, -3e38f, 2760.5f, { 0, 192, 0 }, 2 };
    scene.setTriangle({ line3, line4, line4 });
    const std::pair<float, float> ends[]
        = { { line3.x1, line3.y1 }, { line3.x2, line3.y2 }, { line4.x2, line4.y2 } };
    const auto vertices = triangleVertices(scene);
    for (int i = 0; i < 3; ++i) {
        const std::string readOut = pointerCaption(scene, ends[i].first, ends[i].second);
        const std::string cartesian = numberText(vertices[i].x) + "," + numberText(vertices[i].y);
        EXPECT_TRUE(readOut.ends_with("= " + cartesian)) << readOut << " vs " << cartesian;
    }
    EXPECT_EQ(vertices[0].x, 0.25f);
    EXPECT_EQ(vertices[0].y, 0.0f);
    EXPECT_EQ(vertices[2].y, -0.5f);
}

struct ReadoutCase {
    const char* name;
    float x;
    float y;
    const char* expected;
};

void PrintTo(const ReadoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class PointerCaption : public testing::TestWithParam<ReadoutCase> { };

TEST_P(PointerCaption, WindowThenCartesian)
{
    EXPECT_EQ(pointerCaption(Scene(), GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, PointerCaption,
    testing::Values(ReadoutCase { "Example", 4500, 1500,
                        "KoordinaT Form = 4500,1500 ------ Koordinat Kartesius = 900,1260" },
        ReadoutCase {
            "Origin", 3600, 2760, "KoordinaT Form = 3600,2760 ------ Koordinat Kartesius = 0,0" },
        ReadoutCase {
            "TopLeft", 0, 0, "KoordinaT Form = 0,0 ------ Koordinat Kartesius = -3600,2760" },
        ReadoutCase { "OnXAxisRow", 15, 2760,
            "KoordinaT Form = 15,2760 ------ Koordinat Kartesius = -3585,0" },
        ReadoutCase { "BelowAndLeft", 3000, 4005,
            "KoordinaT Form = 3000,4005 ------ Koordinat Kartesius = -600,-1245" },
        ReadoutCase { "OutsideClientArea", -15, 120000,
            "KoordinaT Form = -15,120000 ------ Koordinat Kartesius = -3615,-117240" }),
    CaseName());

struct PointerPlaceCase {
    const char* name;
    double pixels;
    float twips;
};

void PrintTo(const PointerPlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PointerTwips : public testing::TestWithParam<PointerPlaceCase> { };

// A place between two pixels, as a scaled screen or a zoomed, scrolled page reports it,
// reads as the nearest whole pixel, so that the caption never shows a fraction of one.
TEST_P(PointerTwips, NearestWholePixel)
{
    EXPECT_EQ(pointerTwips(GetParam().pixels), GetParam().twips);
}

INSTANTIATE_TEST_SUITE_P(Places, PointerTwips,
    testing::Values(PointerPlaceCase { "Whole", 300, 4500 },
        PointerPlaceCase { "AFractionPast", 300.4, 4500 },
        PointerPlaceCase { "AFractionShort", 299.6, 4500 },
        PointerPlaceCase { "HalfGoesOn", 300.5, 4515 },
        PointerPlaceCase { "JustBelowHalf", 0.49999999999999994, 0 },
        PointerPlaceCase { "DoubleScaleOddDevicePixel", 100.5, 1515 },
        PointerPlaceCase { "TwoThirdsOfAPixel", 265.6666666666667, 3990 },
        PointerPlaceCase { "JustShortOfWhole", 122.99999999999999, 1845 },
        PointerPlaceCase { "LeftOfTheEdge", -0.4, 0 },
        PointerPlaceCase { "NegativeHalfGoesOn", -0.5, 0 },
        PointerPlaceCase { "FarLeft", -10.6, -165 }),
    CaseName());

} // namespace
