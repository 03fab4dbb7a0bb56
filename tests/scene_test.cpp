#include "case_name.h"
#include "scene/caption.h"
#include "scene/scene.h"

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
    expectEndpoints(scene.line(3), 4440, 1440, 4440, 2520);
    expectEndpoints(scene.line(4), 4440, 1440, 5520, 2520);
    expectEndpoints(scene.line(5), 4440, 2520, 5520, 2520);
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

} // namespace
