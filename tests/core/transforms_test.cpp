#include "case_name.h"
#include "runtime/failure.h"
#include "scene/scene.h"
#include "scene_checks.h"
#include "start_triangle.h"
#include "transforms/panel_values.h"
#include "transforms/reflection.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace rotasi;

namespace {

using Handler = void (*)(Scene&, const PanelView&);
using Edges = TriangleEdges;

void resetHandler(Scene& scene, const PanelView&)
{
    scene.reset();
}

// One click of a button after typing into some boxes or picking an option.
struct Click {
    Handler handler;
    std::vector<std::pair<Box, std::string>> texts;
    std::optional<Option> option = std::nullopt;
};

Click translasi(std::string x, std::string y)
{
    return { translate, { { Box::trx, std::move(x) }, { Box::try_, std::move(y) } } };
}
Click skala(std::string x, std::string y)
{
    return { scale, { { Box::sx, std::move(x) }, { Box::sy, std::move(y) } } };
}
Click rotasi(std::string angle)
{
    return { rotate, { { Box::txt_sudut, std::move(angle) } } };
}
Click geser(std::string x, std::string y)
{
    return { shear, { { Box::txt_shx, std::move(x) }, { Box::txt_shy, std::move(y) } } };
}
Click refleksi(std::optional<Option> option)
{
    return { reflect, {}, option };
}
Click resset()
{
    return { resetHandler, {} };
}

void press(Scene& scene, PanelValues& panel, const Click& click)
{
    for (const auto& [box, text] : click.texts)
        panel.setText(box, text);
    if (click.option) panel.select(*click.option);
    click.handler(scene, panel);
}

Edges edgesOf(const Scene& scene)
{
    Edges edges;
    for (int edge = 0; edge < 3; ++edge) {
        const Line& line = scene.line(edge + 3);
        edges[edge] = { line.x1, line.y1, line.x2, line.y2 };
    }
    return edges;
}

constexpr Edges kDesign = kStartEdges;

struct ResultCase {
    const char* name;
    std::vector<Click> clicks;
    Edges expected;
};

void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.name;
}

class Transformation : public testing::TestWithParam<ResultCase> { };

TEST_P(Transformation, FromTheDesignTriangle)
{
    Scene scene;
    PanelValues panel;
    for (const Click& click : GetParam().clicks)
        press(scene, panel, click);
    EXPECT_EQ(edgesOf(scene), GetParam().expected);
    EXPECT_TRUE(vertexCopiesTogether(scene));
    EXPECT_EQ(scene.origin().x, 3600);
    EXPECT_EQ(scene.origin().y, 2760);
}

INSTANTIATE_TEST_SUITE_P(Translation, Transformation,
    testing::Values(ResultCase { "TwoRightOneUp", { translasi("2", "1") },
                        { { { 4640, 1340, 4640, 2420 }, { 4640, 1340, 5720, 2420 },
                            { 4640, 2420, 5720, 2420 } } } },
        ResultCase { "EmptyBoxes", { translasi("", "") }, kDesign },
        ResultCase { "HalfUnitRight", { translasi("0.5", "") },
            { { { 4490, 1440, 4490, 2520 }, { 4490, 1440, 5570, 2520 },
                { 4490, 2520, 5570, 2520 } } } },
        ResultCase { "OneUnitDown", { translasi("", "-1") },
            { { { 4440, 1540, 4440, 2620 }, { 4440, 1540, 5520, 2620 },
                { 4440, 2620, 5520, 2620 } } } },
        ResultCase { "OneAndAHalfUp", { translasi("", "1.5") },
            { { { 4440, 1290, 4440, 2370 }, { 4440, 1290, 5520, 2370 },
                { 4440, 2370, 5520, 2370 } } } },
        ResultCase { "TwoClicksAccumulate", { translasi("1", ""), translasi("1", "") },
            { { { 4640, 1440, 4640, 2520 }, { 4640, 1440, 5720, 2520 },
                { 4640, 2520, 5720, 2520 } } } },
        ResultCase { "OffWholeTwips", { translasi("0.003", "") },
            { { { 4440.3f, 1440, 4440.3f, 2520 }, { 4440.3f, 1440, 5520.3f, 2520 },
                { 4440.3f, 2520, 5520.3f, 2520 } } } }),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Scaling, Transformation,
    testing::Values(ResultCase { "DoubleBoth", { skala("2", "2") },
                        { { { 5280, 120, 5280, 2280 }, { 5280, 120, 7440, 2280 },
                            { 5280, 2280, 7440, 2280 } } } },
        ResultCase { "HalveBoth", { skala("0.5", "0.5") },
            { { { 4020, 2100, 4020, 2640 }, { 4020, 2100, 4560, 2640 },
                { 4020, 2640, 4560, 2640 } } } },
        ResultCase { "MirrorAboutYAxis", { skala("-1", "1") },
            { { { 2760, 1440, 2760, 2520 }, { 2760, 1440, 1680, 2520 },
                { 2760, 2520, 1680, 2520 } } } },
        ResultCase { "Identity", { skala("1", "1") }, kDesign },
        ResultCase { "EmptyXCollapsesOntoYAxis", { skala("", "1"), skala("5", "1") },
            { { { 3600, 1440, 3600, 2520 }, { 3600, 1440, 3600, 2520 },
                { 3600, 2520, 3600, 2520 } } } },
        ResultCase { "EmptyYCollapsesOntoXAxis", { skala("1", "") },
            { { { 4440, 2760, 4440, 2760 }, { 4440, 2760, 5520, 2760 },
                { 4440, 2760, 5520, 2760 } } } }),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Rotation, Transformation,
    testing::Values(ResultCase { "QuarterTurn", { rotasi("90") },
                        { { { 2280, 1920, 3360, 1920 }, { 2280, 1920, 3360, 840 },
                            { 3360, 1920, 3360, 840 } } } },
        ResultCase { "QuarterTurnBack", { rotasi("-90") },
            { { { 4920, 3600, 3840, 3600 }, { 4920, 3600, 3840, 4680 },
                { 3840, 3600, 3840, 4680 } } } },
        ResultCase { "FullTurn", { rotasi("360") }, kDesign },
        ResultCase { "Zero", { rotasi("0") }, kDesign },
        ResultCase { "Empty", { rotasi("") }, kDesign },
        ResultCase { "NoNumber", { rotasi("abc") }, kDesign },
        ResultCase { "FourQuarterTurns", { rotasi("90"), rotasi("90"), rotasi("90"), rotasi("90") },
            kDesign },
        ResultCase { "ThereAndBack45", { rotasi("45"), rotasi("-45") },
            { { { 4440, 1441, 4440, 2520 }, { 4440, 1441, 5520, 2520 },
                { 4440, 2520, 5520, 2520 } } } },
        ResultCase { "ZeroSnapsToWholeTwips", { translasi("0.007", ""), rotasi("0") },
            { { { 4441, 1440, 4441, 2520 }, { 4441, 1440, 5521, 2520 },
                { 4441, 2520, 5521, 2520 } } } }),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Shear, Transformation,
    testing::Values(ResultCase { "XFactorOne", { geser("1", "") },
                        { { { 5760, 1440, 4680, 2520 }, { 5760, 1440, 5760, 2520 },
                            { 4680, 2520, 5760, 2520 } } } },
        ResultCase { "YFactorOne", { geser("", "1") },
            { { { 4440, 600, 4440, 1680 }, { 4440, 600, 5520, 600 },
                { 4440, 1680, 5520, 600 } } } },
        ResultCase { "BothFromOldCoordinates", { geser("1", "1") },
            { { { 5760, 600, 4680, 1680 }, { 5760, 600, 5760, 600 },
                { 4680, 1680, 5760, 600 } } } },
        ResultCase { "XFactorMinusOne", { geser("-1", "") },
            { { { 3120, 1440, 4200, 2520 }, { 3120, 1440, 5280, 2520 },
                { 4200, 2520, 5280, 2520 } } } },
        ResultCase { "SmallFactorRounds", { geser("0.01", "") },
            { { { 4453, 1440, 4442, 2520 }, { 4453, 1440, 5522, 2520 },
                { 4442, 2520, 5522, 2520 } } } },
        ResultCase { "TwoClicksCompound", { geser("1", ""), geser("1", "") },
            { { { 7080, 1440, 4920, 2520 }, { 7080, 1440, 6000, 2520 },
                { 4920, 2520, 6000, 2520 } } } },
        ResultCase { "ForthAndBack", { geser("1", ""), geser("-1", "") }, kDesign },
        ResultCase { "EmptyRoundsDown", { translasi("0.003", ""), geser("", "") }, kDesign },
        ResultCase { "EmptyRoundsUp", { translasi("0.007", ""), geser("", "") },
            { { { 4441, 1440, 4441, 2520 }, { 4441, 1440, 5521, 2520 },
                { 4441, 2520, 5521, 2520 } } } }),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Reflection, Transformation,
    testing::Values(ResultCase { "NeitherOption", { refleksi(std::nullopt) }, kDesign },
        ResultCase { "AboutXAxis", { refleksi(Option::Option1) },
            { { { 4440, 4080, 4440, 3000 }, { 4440, 4080, 5520, 3000 },
                { 4440, 3000, 5520, 3000 } } } },
        ResultCase { "AboutYAxis", { refleksi(Option::Option2) },
            { { { 2760, 1440, 2760, 2520 }, { 2760, 1440, 1680, 2520 },
                { 2760, 2520, 1680, 2520 } } } },
        ResultCase {
            "TwiceAboutX", { refleksi(Option::Option1), refleksi(Option::Option1) }, kDesign },
        ResultCase {
            "TwiceAboutY", { refleksi(Option::Option2), refleksi(Option::Option2) }, kDesign },
        ResultCase {
            "SameAsScalingByMinusOne", { skala("-1", "1"), refleksi(Option::Option2) }, kDesign }),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Reset, Transformation,
    testing::Values(ResultCase { "AfterEverything",
        { translasi("3.3", "-7"), skala("1.7", "-3"), rotasi("33"), geser("0.2", "0.4"),
            refleksi(Option::Option2), resset() },
        kDesign }),
    CaseName());

TEST(Rotation, TrailingLettersTurnAsTheNumber)
{
    Scene plain;
    Scene lettered;
    PanelValues panel;
    press(plain, panel, rotasi("45"));
    press(lettered, panel, rotasi("45abc"));
    EXPECT_EQ(bitsOf(lettered), bitsOf(plain));
}

// A click that fails leaves every endpoint as it was, bit for bit.
struct FailingCase {
    const char* name;
    std::vector<Click> before;
    Click failing;
    FailureKind kind;
    const char* box; // the box the failure names, "" for none
    std::optional<Scene::Triangle> start = std::nullopt;
};

void PrintTo(const FailingCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailingClick : public testing::TestWithParam<FailingCase> { };

TEST_P(FailingClick, ChangesNothing)
{
    const FailingCase& c = GetParam();
    Scene scene;
    if (c.start) scene.setTriangle(*c.start);
    PanelValues panel;
    for (const Click& click : c.before)
        press(scene, panel, click);
    const auto bitsBefore = bitsOf(scene);
    try {
        press(scene, panel, c.failing);
        FAIL() << "the click did not fail";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), c.kind);
        EXPECT_EQ(failure.box(), c.box);
    }
    EXPECT_EQ(bitsOf(scene), bitsBefore);
}

// Line3 and Line4 ordinary, Line5 far out: only the last edge can overflow.
Scene::Triangle farLastEdge(float x, float y)
{
    const Line green { 4440, 1440, 4440, 2520, { 0, 192, 0 }, 2 };
    Line far = green;
    far.x1 = far.x2 = x;
    far.y1 = far.y2 = y;
    return { green, green, far };
}

INSTANTIATE_TEST_SUITE_P(Transformations, FailingClick,
    testing::Values(FailingCase { "TranslationBeyondSingleRange", {}, translasi("4e36", ""),
                        FailureKind::Overflow, "trx" },
        FailingCase { "TranslationYBeyondSingleRange", {}, translasi("", "4e36"),
            FailureKind::Overflow, "try" },
        FailingCase { "TranslationAmountBeyondDouble", {}, translasi("", "1e999"),
            FailureKind::Overflow, "try" },
        FailingCase { "TranslationXAmountBeyondDouble", {}, translasi("1e999", "1"),
            FailureKind::Overflow, "trx" },
        FailingCase { "TranslationProductOverflows", {}, translasi("1e307", ""),
            FailureKind::Overflow, "trx" },
        FailingCase { "ScalingFirstResult", {}, skala("1e38", "1"), FailureKind::Overflow, "sx" },
        FailingCase { "ScalingSecondFactor", {}, skala("2", "1e38"), FailureKind::Overflow, "sy" },
        FailingCase {
            "ScalingFactorBeyondDouble", {}, skala("1", "1e999"), FailureKind::Overflow, "sy" },
        FailingCase {
            "ScalingProductBeyondDouble", {}, skala("1e307", "1"), FailureKind::Overflow, "sx" },
        FailingCase {
            "RotationAngleBeyondDouble", {}, rotasi("1e999"), FailureKind::Overflow, "txt_sudut" },
        FailingCase { "ShearFirstResult", {}, geser("3e35", ""), FailureKind::Overflow, "txt_shx" },
        FailingCase {
            "ShearSecondResult", {}, geser("", "3e35"), FailureKind::Overflow, "txt_shy" },
        FailingCase {
            "ShearFactorBeyondDouble", {}, geser("", "1e999"), FailureKind::Overflow, "txt_shy" },
        // Both factors are read before either coordinate is formed.
        FailingCase { "ShearFactorReadBeforeResult", {}, geser("3e35", "1e400"),
            FailureKind::Overflow, "txt_shy" },
        FailingCase { "ReflectionOfScaledTriangle", { skala("1", "2e35") },
            refleksi(Option::Option1), FailureKind::Overflow, "" },
        FailingCase { "TranslationLastEdgeOnly", {}, translasi("1e36", ""), FailureKind::Overflow,
            "trx", farLastEdge(3e38f, 1440) },
        FailingCase { "ScalingLastEdgeOnly", {}, skala("2", "1"), FailureKind::Overflow, "sx",
            farLastEdge(2e38f, 1440) },
        FailingCase { "RotationLastEdgeOnly", {}, rotasi("45"), FailureKind::Overflow, "txt_sudut",
            farLastEdge(3e38f, -3e38f) },
        FailingCase { "ShearLastEdgeOnly", {}, geser("2", ""), FailureKind::Overflow, "txt_shx",
            farLastEdge(2e38f, -2e38f) },
        FailingCase { "ReflectionLastEdgeOnly", {}, refleksi(Option::Option2),
            FailureKind::Overflow, "", farLastEdge(-2e38f, 1440) }),
    CaseName());

TEST(BoxName, ObjectNamesOfTheWindow)
{
    const std::pair<Box, std::string> names[] = { { Box::trx, "trx" }, { Box::try_, "try" },
        { Box::sx, "sx" }, { Box::sy, "sy" }, { Box::txt_sudut, "txt_sudut" },
        { Box::txt_shx, "txt_shx" }, { Box::txt_shy, "txt_shy" } };
    for (const auto& [box, name] : names)
        EXPECT_EQ(boxName(box), name);
}

// The options as set one at a time, as the page hands them over: selecting one clears the
// other, clearing one leaves the other.
struct SelectionCase {
    const char* name;
    std::vector<std::pair<Option, bool>> steps;
    std::array<bool, kOptionCount> expected;
};

void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Selection : public testing::TestWithParam<SelectionCase> { };

TEST_P(Selection, SetOptionByOption)
{
    PanelValues panel;
    for (const auto& [option, selected] : GetParam().steps)
        panel.setSelected(option, selected);
    EXPECT_EQ(panel.isSelected(Option::Option1), GetParam().expected[0]);
    EXPECT_EQ(panel.isSelected(Option::Option2), GetParam().expected[1]);
}

INSTANTIATE_TEST_SUITE_P(PanelValues, Selection,
    testing::Values(SelectionCase { "NoneAtFirst", {}, { false, false } },
        SelectionCase { "SelectingOneClearsTheOther",
            { { Option::Option1, true }, { Option::Option2, true } }, { false, true } },
        SelectionCase { "ClearingOneLeavesTheOther",
            { { Option::Option1, true }, { Option::Option2, false } }, { true, false } },
        SelectionCase { "ClearingTheSelectedOne",
            { { Option::Option2, true }, { Option::Option2, false } }, { false, false } }),
    CaseName());

// Scaling can leave endpoints near the edge of the float range; every other handler must
// treat them soundly: finite results, or a failure that changes nothing.
TEST(HugeEndpoints, LaterClicksStayFiniteAndTogether)
{
    Scene scene;
    PanelValues panel;
    press(scene, panel, skala("1e30", "1e30"));
    const Click later[] = { translasi("1", "1"), refleksi(Option::Option1), rotasi("90"),
        geser("0.5", "0.25"), refleksi(Option::Option2), rotasi("-33.3"), translasi("-2.5", "4") };
    for (const Click& click : later) {
        const auto before = bitsOf(scene);
        try {
            press(scene, panel, click);
        } catch (const Failure&) {
            EXPECT_EQ(bitsOf(scene), before);
        }
        EXPECT_TRUE(triangleFinite(scene));
        EXPECT_TRUE(vertexCopiesTogether(scene));
    }
    const auto mirrored = bitsOf(scene);
    press(scene, panel, refleksi(Option::Option1));
    press(scene, panel, refleksi(Option::Option1));
    EXPECT_EQ(bitsOf(scene), mirrored);
}

} // namespace
