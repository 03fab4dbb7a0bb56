// The second panel's operations and a starting triangle, worked by hand from the start
// triangle A(840, 1320), B(840, 240), C(1920, 240); the compositions the curriculum names;
// and what each leaves drawn.

#include "session/session.h"
#include "transforms/panel_values.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace rotasi;

namespace {

using Texts = std::vector<std::pair<Box, std::string>>;

PanelValues panelOf(const Texts& texts)
{
    PanelValues panel;
    for (const auto& [box, text] : texts)
        panel.setText(box, text);
    return panel;
}

std::string corners(const StepRow& row)
{
    return row.corners[0] + " " + row.corners[1] + " " + row.corners[2];
}

struct Worked {
    const char* name;
    Command command;
    Texts texts;
    const char* operation;
    const char* matrix; // and vector, as the log's matrix column shows them
    const char* corners;
};

class HandWorked : public testing::TestWithParam<Worked> { };

TEST_P(HandWorked, FromTheStartTriangle)
{
    const Worked& w = GetParam();
    Session session;
    ASSERT_FALSE(session.click(w.command, panelOf(w.texts)));
    const StepRow row = session.stepRow(1);
    EXPECT_EQ(row.operation, w.operation);
    EXPECT_EQ(mapText(row), w.matrix);
    EXPECT_EQ(corners(row), w.corners);
}

INSTANTIATE_TEST_SUITE_P(SecondPanel, HandWorked,
    testing::Values(Worked { "LineYEqualsX", Command::MirrorYX, {}, "M[y = x]", "[0 1; 1 0]",
                        "(1320, 840) (240, 840) (240, 1920)" },
        Worked { "LineYEqualsMinusX", Command::MirrorYMinusX, {}, "M[y = −x]", "[0 -1; -1 0]",
            "(-1320, -840) (-240, -840) (-240, -1920)" },
        // x' = 2h - x.
        Worked { "LineXEqualsH", Command::MirrorX, { { Box::txt_h, "1000" } }, "M[x = 1000]",
            "[-1 0; 0 1] + (2000, 0)", "(1160, 1320) (1160, 240) (80, 240)" },
        // y' = 2k - y, from a class test's y = 2 with 480 twips to the unit.
        Worked { "LineYEqualsK", Command::MirrorY, { { Box::txt_k, "480" } }, "M[y = 480]",
            "[1 0; 0 -1] + (0, 960)", "(840, -360) (840, 720) (1920, 720)" },
        Worked { "PointP", Command::MirrorPoint, { { Box::txt_pa, "840" }, { Box::txt_pb, "240" } },
            "M[P(840, 240)]", "[-1 0; 0 -1] + (1680, 480)", "(840, -840) (840, 240) (-240, 240)" },
        Worked { "PointO", Command::MirrorPoint, {}, "M[O]", "[-1 0; 0 -1]",
            "(-840, -1320) (-840, -240) (-1920, -240)" },
        Worked { "QuarterTurnAboutB", Command::RotateAbout,
            { { Box::txt_sudut_p, "90" }, { Box::txt_pa, "840" }, { Box::txt_pb, "240" } },
            "R[P(840, 240), 90°]", "[0 -1; 1 0] + (1080, -600)",
            "(-240, 240) (840, 240) (840, 1320)" },
        // 840 - 1080 sin 45° = 76.33 and 240 + 1080 cos 45° = 1003.68, to whole twips.
        Worked { "EighthTurnAboutB", Command::RotateAbout,
            { { Box::txt_sudut_p, "45" }, { Box::txt_pa, "840" }, { Box::txt_pb, "240" } },
            "R[P(840, 240), 45°]", "[0.7071 -0.7071; 0.7071 0.7071] + (415.7359, -523.6753)",
            "(76, 1004) (840, 240) (1604, 1004)" },
        Worked { "TurnAboutO", Command::RotateAbout, { { Box::txt_sudut_p, "-90" } }, "R[O, -90°]",
            "[0 1; -1 0]", "(1320, -840) (240, -840) (240, -1920)" },
        Worked { "HalfAboutB", Command::Dilate,
            { { Box::txt_faktor, "-1" }, { Box::txt_pa, "840" }, { Box::txt_pb, "240" } },
            "D[P(840, 240), -1]", "[-1 0; 0 -1] + (1680, 480)",
            "(840, -840) (840, 240) (-240, 240)" },
        Worked { "DoubleAboutO", Command::Dilate, { { Box::txt_faktor, "2" } }, "D[O, 2]",
            "[2 0; 0 2]", "(1680, 2640) (1680, 480) (3840, 480)" },
        // A class test's D[P(1, -1), -2], 120 twips to the unit: x' = 360 - 2x, y' = -360 - 2y.
        Worked { "ClassTest", Command::Dilate,
            { { Box::txt_faktor, "-2" }, { Box::txt_pa, "120" }, { Box::txt_pb, "-120" } },
            "D[P(120, -120), -2]", "[-2 0; 0 -2] + (360, -360)",
            "(-1320, -3000) (-1320, -840) (-3480, -840)" },
        Worked { "MatrixWithVector", Command::Matrix,
            { { Box::txt_ma, "0" }, { Box::txt_mb, "-1" }, { Box::txt_mc, "1" },
                { Box::txt_md, "0" }, { Box::txt_me, "100" } },
            "Matrix [0 -1; 1 0] + (100, 0)", "[0 -1; 1 0] + (100, 0)",
            "(-1220, 840) (-140, 840) (-140, 1920)" },
        Worked { "Matrix", Command::Matrix,
            { { Box::txt_ma, "2" }, { Box::txt_mb, "1" }, { Box::txt_mc, "1" },
                { Box::txt_md, "1" } },
            "Matrix [2 1; 1 1]", "[2 1; 1 1]", "(3000, 2160) (1920, 1080) (4080, 2160)" },
        // The pre-image under [2 1; 1 1], whose inverse is [1 -1; -1 2].
        Worked { "Inverse", Command::Inverse,
            { { Box::txt_ma, "2" }, { Box::txt_mb, "1" }, { Box::txt_mc, "1" },
                { Box::txt_md, "1" } },
            "Inverse of [2 1; 1 1]", "[1 -1; -1 2]", "(-480, 1800) (600, -360) (1680, -1440)" },
        Worked { "InverseOfATranslation", Command::Inverse,
            { { Box::txt_ma, "1" }, { Box::txt_md, "1" }, { Box::txt_me, "100" },
                { Box::txt_mf, "200" } },
            "Inverse of [1 0; 0 1] + (100, 200)", "[1 0; 0 1] + (-100, -200)",
            "(740, 1120) (740, 40) (1820, 40)" },
        // Whole twips: 1320 / 3 = 440, 240 / 3 = 80, 1920 / 3 = 640.
        Worked { "InverseToWholeTwips", Command::Inverse,
            { { Box::txt_ma, "3" }, { Box::txt_md, "3" } }, "Inverse of [3 0; 0 3]",
            "[0.3333 0; 0 0.3333]", "(280, 440) (280, 80) (640, 80)" }),
    [](const testing::TestParamInfo<Worked>& param) { return std::string(param.param.name); });

// A click that cannot be done names the box whose number the person would change, and
// changes nothing.
TEST(SecondPanel, FailingClicksNameTheirBoxAndChangeNothing)
{
    const struct {
        Command command;
        Texts texts;
        FailureKind kind;
        const char* box;
    } cases[] = {
        { Command::MirrorX, { { Box::txt_h, "1e308" } }, FailureKind::Overflow, "txt_h" },
        { Command::MirrorY, { { Box::txt_k, "1e39" } }, FailureKind::Overflow, "txt_k" },
        { Command::MirrorPoint, { { Box::txt_pb, "-1e39" } }, FailureKind::Overflow, "txt_pb" },
        { Command::RotateAbout, { { Box::txt_sudut_p, "1e309" } }, FailureKind::Overflow,
            "txt_sudut_p" },
        { Command::RotateAbout, { { Box::txt_sudut_p, "180" }, { Box::txt_pa, "3e38" } },
            FailureKind::Overflow, "txt_pa" },
        { Command::Dilate, { { Box::txt_faktor, "1e300" } }, FailureKind::Overflow, "txt_faktor" },
        // A centre far away: the corners land farther still, blamed on the larger part of
        // a + k (x - a), here k (x - a).
        { Command::Dilate, { { Box::txt_faktor, "-3" }, { Box::txt_pa, "1e38" } },
            FailureKind::Overflow, "txt_faktor" },
        { Command::Matrix, { { Box::txt_ma, "1e200" } }, FailureKind::Overflow, "txt_ma" },
        { Command::Matrix, { { Box::txt_md, "1" }, { Box::txt_mf, "1e39" } }, FailureKind::Overflow,
            "txt_mf" },
        { Command::Inverse,
            { { Box::txt_ma, "1" }, { Box::txt_mb, "2" }, { Box::txt_mc, "2" },
                { Box::txt_md, "4" } },
            FailureKind::Singular, "" },
        { Command::Inverse, {}, FailureKind::Singular, "" },
        { Command::Start, { { Box::txt_cy, "1e39" } }, FailureKind::Overflow, "txt_cy" },
    };
    for (const auto& c : cases) {
        Session session;
        const std::string before = corners(session.stepRow(0));
        const std::optional<Failure> failure = session.click(c.command, panelOf(c.texts));
        ASSERT_TRUE(failure) << static_cast<int>(c.command);
        EXPECT_EQ(failure->kind(), c.kind) << static_cast<int>(c.command);
        EXPECT_EQ(failure->box(), c.box) << static_cast<int>(c.command);
        EXPECT_EQ(session.record().size(), 0u);
        EXPECT_EQ(corners(session.stepRow(0)), before);
        EXPECT_FALSE(session.guide());
    }
    Session session;
    EXPECT_EQ(session.failureLine("Inverse", "", FailureKind::Singular),
        "Inverse could not be done: the matrix has determinant 0, so it has no inverse. The "
        "triangle was not changed.");
}

// Where the steps together are one transformation the curriculum names, the composition
// says which; where they are not, or where there is only one step, it says nothing more.
TEST(SecondPanel, CompositionNamesTheOneTransformationItIs)
{
    const struct {
        const char* name;
        std::vector<std::pair<Command, Texts>> clicks;
        const char* named; // "" when nothing more is said
    } cases[] = {
        { "two reflections in parallel lines",
            { { Command::MirrorX, { { Box::txt_h, "0" } } },
                { Command::MirrorX, { { Box::txt_h, "500" } } } },
            "T(1000, 0)" },
        { "two reflections in parallel lines y = k",
            { { Command::MirrorY, { { Box::txt_k, "100" } } },
                { Command::MirrorY, { { Box::txt_k, "400" } } } },
            "T(0, 600)" },
        { "two reflections in crossing lines, at right angles",
            { { Command::MirrorX, { { Box::txt_h, "840" } } },
                { Command::MirrorY, { { Box::txt_k, "240" } } } },
            "R[P(840, 240), 180°]" },
        { "y = x then the X axis", { { Command::MirrorYX, {} }, { Command::Refleksi, {} } }, "" },
        { "two half-turns",
            { { Command::MirrorPoint, {} },
                { Command::MirrorPoint, { { Box::txt_pa, "300" }, { Box::txt_pb, "200" } } } },
            "T(600, 400)" },
        { "a dilation and a translation",
            { { Command::Dilate, { { Box::txt_faktor, "2" } } },
                { Command::Translasi, { { Box::trx, "1" }, { Box::try_, "0" } } } },
            "D[P(-100, 0), 2]" },
        { "two rotations that undo each other's turn",
            { { Command::RotateAbout, { { Box::txt_sudut_p, "90" } } },
                { Command::RotateAbout,
                    { { Box::txt_sudut_p, "-90" }, { Box::txt_pa, "1000" } } } },
            "T(1000, 1000)" },
        { "two rotations about one point",
            { { Command::RotateAbout,
                  { { Box::txt_sudut_p, "30" }, { Box::txt_pa, "840" }, { Box::txt_pb, "240" } } },
                { Command::RotateAbout,
                    { { Box::txt_sudut_p, "60" }, { Box::txt_pa, "840" },
                        { Box::txt_pb, "240" } } } },
            "R[P(840, 240), 90°]" },
        { "there and back", { { Command::MirrorYX, {} }, { Command::MirrorYX, {} } }, "" },
        { "a shear and a translation",
            { { Command::Shear, { { Box::txt_shx, "1" } } },
                { Command::Translasi, { { Box::trx, "1" } } } },
            "" },
        { "one step", { { Command::Dilate, { { Box::txt_faktor, "3" } } } }, "" },
    };
    for (const auto& c : cases) {
        Session session;
        for (const auto& [command, texts] : c.clicks)
            ASSERT_FALSE(session.click(command, panelOf(texts))) << c.name;
        const std::string line = session.compositionLine();
        const std::string said = " Together the steps are one transformation: ";
        const std::size_t at = line.find(said);
        if (*c.named == 0) {
            EXPECT_EQ(at, std::string::npos) << c.name << ": " << line;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(line.substr(at + said.size()), c.named + std::string(".")) << c.name;
    }
}

// A link's steps that barely move the triangle are named by what they are, not by what four
// decimals would round them to: "0°" is no turn, and a factor of 1 no dilation.
TEST(SecondPanel, ALinksSlightStepsAreNamedAsTheyAre)
{
    const std::pair<const char*, const char*> cases[] = {
        { "?langkah=rotasi:0.00001@100,0;translasi:1,0", "R[P(150, 572957795.1308), 0.00001°]" },
        { "?langkah=dilatasi:1.00001;dilatasi:1.00001", "D[O, 1.0000200001]" },
    };
    for (const auto& [link, named] : cases) {
        Session session;
        ASSERT_FALSE(session.openLink(link).stop) << link;
        const std::string line = session.compositionLine();
        const std::string said = " Together the steps are one transformation: ";
        const std::size_t at = line.find(said);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_EQ(line.substr(at + said.size()), named + std::string(".")) << link;
    }
}

// The last step's mirror line or centre shows until the next step, an undo or a redo.
TEST(SecondPanel, GuideShowsTheLastStepsLineOrCentre)
{
    Session session;
    EXPECT_FALSE(session.guide());
    ASSERT_FALSE(session.click(Command::MirrorX, panelOf({ { Box::txt_h, "600" } })));
    const std::optional<Guide> line = session.guide();
    ASSERT_TRUE(line && line->line && !line->centre);
    // x = 600 is 3600 + 600 twips from the window's left, top to bottom.
    EXPECT_EQ(line->line->x1, 4200);
    EXPECT_EQ(line->line->x2, 4200);
    EXPECT_LT(line->line->y1, 0);
    EXPECT_GT(line->line->y2, 6420);

    ASSERT_FALSE(session.click(Command::MirrorYX, PanelValues()));
    const std::optional<Guide> diagonal = session.guide();
    ASSERT_TRUE(diagonal && diagonal->line);
    // Through the origin (3600, 2760), up to the right on the window.
    EXPECT_FLOAT_EQ(diagonal->line->x1 + diagonal->line->y1, 3600 + 2760);
    EXPECT_LT(diagonal->line->x1, diagonal->line->x2);

    ASSERT_FALSE(session.click(Command::Dilate,
        panelOf({ { Box::txt_faktor, "2" }, { Box::txt_pa, "840" }, { Box::txt_pb, "240" } })));
    const std::optional<Guide> centre = session.guide();
    ASSERT_TRUE(centre && centre->centre && !centre->line);
    EXPECT_EQ(centre->centre->x, 4440);
    EXPECT_EQ(centre->centre->y, 2520);

    session.undo();
    EXPECT_FALSE(session.guide());
    session.redo();
    EXPECT_FALSE(session.guide());
    ASSERT_FALSE(session.click(Command::MirrorYX, PanelValues()));
    ASSERT_FALSE(session.click(Command::Skala, panelOf({ { Box::sx, "1" }, { Box::sy, "1" } })));
    EXPECT_FALSE(session.guide());
}

// A start of the student's own: step 0 shows it, resset returns to it, the links carry it
// and a link puts it back.
TEST(SecondPanel, StartTriangleBeginsTheRecordAnew)
{
    Session session;
    ASSERT_FALSE(session.click(Command::Translasi, panelOf({ { Box::trx, "1" } })));
    const PanelValues start
        = panelOf({ { Box::txt_ax, "0" }, { Box::txt_ay, "0" }, { Box::txt_bx, "1000" },
            { Box::txt_by, "0" }, { Box::txt_cx, "0" }, { Box::txt_cy, "1000.5" } });
    ASSERT_FALSE(session.click(Command::Start, start));
    EXPECT_EQ(session.record().size(), 0u);
    EXPECT_EQ(corners(session.stepRow(0)), "(0, 0) (1000, 0) (0, 1000.5)");

    ASSERT_FALSE(session.click(Command::MirrorYX, PanelValues()));
    ASSERT_FALSE(session.click(Command::Reset, PanelValues()));
    EXPECT_EQ(corners(session.stepRow(2)), "(0, 0) (1000, 0) (0, 1000.5)");
    ASSERT_FALSE(session.click(Command::MirrorYX, PanelValues()));
    EXPECT_EQ(session.taskQuery(true),
        "target=0,0,0,1000,1000.5,0&awal=0,0,1000,0,0,1000.5&langkah=refleksi:y=x;resset;refleksi:"
        "y=x");
    EXPECT_EQ(session.taskQuery(false), "target=0,0,0,1000,1000.5,0&awal=0,0,1000,0,0,1000.5");

    Session opened;
    opened.openLink(*session.taskQuery(true));
    EXPECT_EQ(corners(opened.stepRow(0)), "(0, 0) (1000, 0) (0, 1000.5)");
    EXPECT_EQ(opened.verdictLine(), "Reached in 3 steps.");
    EXPECT_EQ(opened.taskQuery(true), session.taskQuery(true));

    // Three points on a line make a triangle too; the designed start again writes no awal=.
    Session flat;
    ASSERT_FALSE(flat.click(Command::Start,
        panelOf({ { Box::txt_ax, "0" }, { Box::txt_ay, "0" }, { Box::txt_bx, "100" },
            { Box::txt_by, "100" }, { Box::txt_cx, "200" }, { Box::txt_cy, "200" } })));
    EXPECT_EQ(corners(flat.stepRow(0)), "(0, 0) (100, 100) (200, 200)");
    ASSERT_FALSE(flat.click(Command::Start,
        panelOf({ { Box::txt_ax, "840" }, { Box::txt_ay, "1320" }, { Box::txt_bx, "840" },
            { Box::txt_by, "240" }, { Box::txt_cx, "1920" }, { Box::txt_cy, "240" } })));
    EXPECT_EQ(flat.taskQuery(false), "target=840,1320,840,240,1920,240");
}

// A link's start that cannot be read or drawn leaves the task out and says why; its boxes
// still fill.
TEST(SecondPanel, ALinksStartThatCannotBeUsedIsRefused)
{
    const struct {
        const char* link;
        const char* line;
    } cases[] = {
        { "?sx=2&target=0,0,0,0,0,0&awal=1,2,3,4,5",
            "The task in this link was left out: its start triangle is not six numbers." },
        { "?sx=2&target=0,0,0,0,0,0&awal=1,2,3,4,5,6,7",
            "The task in this link was left out: its start triangle is not six numbers." },
        { "?sx=2&target=0,0,0,0,0,0&awal=1,2,3,4,5,x",
            "The task in this link was left out: its start triangle is not six numbers." },
        { "?sx=2&target=0,0,0,0,0,0&awal=1,2,3,4,5,1e39",
            "The task in this link was left out: a corner of its start triangle is too far away." },
    };
    for (const auto& c : cases) {
        Session session;
        const OpenedLink opened = session.openLink(c.link);
        EXPECT_EQ(opened.boxes[static_cast<std::size_t>(Box::sx)], "2") << c.link;
        EXPECT_FALSE(session.task()) << c.link;
        EXPECT_EQ(session.taskLine(), c.line) << c.link;
        EXPECT_EQ(corners(session.stepRow(0)), "(840, 1320) (840, 240) (1920, 240)") << c.link;
    }
}

} // namespace
