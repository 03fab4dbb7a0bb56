// The record of steps: what each click did in the curriculum's notation, its matrix and the
// corners after it, the running composition, and undo and redo.
#include "case_name.h"
#include "record/log_text.h"
#include "record/step_record.h"
#include "record/step_text.h"
#include "runtime/failure.h"
#include "scene/caption.h"
#include "scene_checks.h"
#include "start_triangle.h"
#include "transforms/panel_values.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace rotasi;

namespace {

const StepPatterns kEnglish { "Start", "T(%1, %2)", "D[O, %1]", "S[O, %1, %2]",
    "Reflection in the X axis", "Reflection in the Y axis", "Reflection with no axis chosen",
    "R[O, %1°]", "Shear (%1, %2)", "resset: back to the start",
    "M = %1, v = %2; at most %3 twips from the drawing", "M[y = x]", "M[y = −x]", "M[x = %1]",
    "M[y = %1]", "M[P(%1, %2)]", "M[O]", "R[P(%1, %2), %3°]", "D[P(%1, %2), %3]", "Matrix %1",
    "Inverse of %1", "= %1" };

// A click: the command, and what is typed into the boxes or selected before it.
struct Click {
    Command command;
    std::vector<std::pair<Box, std::string>> texts;
    std::optional<Option> option = std::nullopt;
};

void press(StepRecord& record, Scene& scene, PanelValues& panel, const Click& click)
{
    for (const auto& [box, text] : click.texts)
        panel.setText(box, text);
    if (click.option) panel.select(*click.option);
    record.run(click.command, scene, panel);
}

std::string cornersOf(const StepRow& row)
{
    return row.corners[0] + " " + row.corners[1] + " " + row.corners[2];
}

// One click from the start, worked by hand.
struct StepCase {
    const char* name;
    Click click;
    const char* operation;
    const char* matrix;
    const char* vector;
    const char* corners;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class OneStep : public testing::TestWithParam<StepCase> { };

TEST_P(OneStep, NotationMatrixAndCorners)
{
    const StepCase& c = GetParam();
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    press(record, scene, panel, c.click);
    const std::vector<StepRow> rows = stepRows(kEnglish, record);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, "0");
    EXPECT_EQ(rows[0].operation, "Start");
    EXPECT_EQ(cornersOf(rows[0]), "(840, 1320) (840, 240) (1920, 240)");
    EXPECT_EQ(rows[1].number, "1");
    EXPECT_EQ(rows[1].operation, c.operation);
    EXPECT_EQ(rows[1].matrix, c.matrix);
    EXPECT_EQ(rows[1].vector, c.vector);
    EXPECT_EQ(cornersOf(rows[1]), c.corners);
}

INSTANTIATE_TEST_SUITE_P(EachCommand, OneStep,
    testing::Values(
        StepCase { "Translation", { Command::Translasi, { { Box::trx, "2" }, { Box::try_, "1" } } },
            "T(200, 100)", "[1 0; 0 1]", "(200, 100)", "(1040, 1420) (1040, 340) (2120, 340)" },
        StepCase { "TranslationDown", { Command::Translasi, { { Box::try_, "-0.5" } } },
            "T(0, -50)", "[1 0; 0 1]", "(0, -50)", "(840, 1270) (840, 190) (1920, 190)" },
        StepCase { "Dilation", { Command::Skala, { { Box::sx, "2" }, { Box::sy, "2" } } },
            "D[O, 2]", "[2 0; 0 2]", "", "(1680, 2640) (1680, 480) (3840, 480)" },
        StepCase { "Scaling", { Command::Skala, { { Box::sx, "2" }, { Box::sy, "3" } } },
            "S[O, 2, 3]", "[2 0; 0 3]", "", "(1680, 3960) (1680, 720) (3840, 720)" },
        StepCase { "ReflectionX", { Command::Refleksi, {}, Option::Option1 },
            "Reflection in the X axis", "[1 0; 0 -1]", "",
            "(840, -1320) (840, -240) (1920, -240)" },
        StepCase { "ReflectionY", { Command::Refleksi, {}, Option::Option2 },
            "Reflection in the Y axis", "[-1 0; 0 1]", "",
            "(-840, 1320) (-840, 240) (-1920, 240)" },
        StepCase { "ReflectionNoAxis", { Command::Refleksi, {} }, "Reflection with no axis chosen",
            "[1 0; 0 1]", "", "(840, 1320) (840, 240) (1920, 240)" },
        // cos 90° is 6e-17 in doubles: written as 0, never as -0.
        StepCase { "QuarterTurn", { Command::Rotasi, { { Box::txt_sudut, "90" } } }, "R[O, 90°]",
            "[0 -1; 1 0]", "", "(-1320, 840) (-240, 840) (-240, 1920)" },
        StepCase { "QuarterTurnBack", { Command::Rotasi, { { Box::txt_sudut, "-90" } } },
            "R[O, -90°]", "[0 1; -1 0]", "", "(1320, -840) (240, -840) (240, -1920)" },
        // 840c - 1320s = -339.41 and so on, each rounded to whole twips.
        StepCase { "EighthTurn", { Command::Rotasi, { { Box::txt_sudut, "45" } } }, "R[O, 45°]",
            "[0.7071 -0.7071; 0.7071 0.7071]", "", "(-339, 1527) (424, 764) (1188, 1527)" },
        StepCase { "Shear", { Command::Shear, { { Box::txt_shx, "0.5" } } }, "Shear (0.5, 0)",
            "[1 0.5; 0 1]", "", "(1500, 1320) (960, 240) (2040, 240)" },
        StepCase { "Reset", { Command::Reset, {} }, "resset: back to the start", "[1 0; 0 1]", "",
            "(840, 1320) (840, 240) (1920, 240)" }),
    CaseName());

// The worksheet's composition: Translasi 2, 1 then Rotasi 90 is M2·M1 = R, v = R·(200, 100).
TEST(Composition, TranslationThenQuarterTurn)
{
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    press(record, scene, panel, { Command::Translasi, { { Box::trx, "2" }, { Box::try_, "1" } } });
    press(record, scene, panel, { Command::Rotasi, { { Box::txt_sudut, "90" } } });
    // And one rotation, about the point it leaves where it is: (I - M) p = v.
    EXPECT_EQ(compositionText(kEnglish, record, scene),
        "M = [0 -1; 1 0], v = (-100, 200); at most 0 twips from the drawing = R[P(-150, 50), 90°]");
    EXPECT_EQ(
        cornersOf(stepRows(kEnglish, record).back()), "(-1420, 1040) (-340, 1040) (-340, 2120)");
}

// Rounding to whole twips moves a corner at most half a twip each way per rotation.
TEST(Composition, DriftIsTheRoundingOfTurns)
{
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    press(record, scene, panel, { Command::Rotasi, { { Box::txt_sudut, "45" } } });
    EXPECT_GT(record.drift(scene), 0.1);
    EXPECT_LE(record.drift(scene), std::sqrt(0.5));
    press(record, scene, panel, { Command::Reset, {} });
    EXPECT_EQ(record.drift(scene), 0);
    EXPECT_EQ(compositionText(kEnglish, record, scene),
        "M = [1 0; 0 1], v = (0, 0); at most 0 twips from the drawing");
}

// What the composition is named after some steps: "" when it is not named at all.
struct NamedCase {
    const char* name;
    std::vector<Click> clicks;
    const char* named;
};

void PrintTo(const NamedCase& c, std::ostream* os)
{
    *os << c.name;
}

class NamedComposition : public testing::TestWithParam<NamedCase> { };

TEST_P(NamedComposition, NeverRoundsToAnotherTransformation)
{
    const NamedCase& c = GetParam();
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    for (const Click& click : c.clicks)
        press(record, scene, panel, click);
    ASSERT_EQ(record.size(), c.clicks.size());
    const std::string text = compositionText(kEnglish, record, scene);
    const std::string said = " from the drawing";
    const std::string named = text.substr(text.find(said) + said.size());
    EXPECT_EQ(named, *c.named == 0 ? "" : " = " + std::string(c.named)) << text;
}

Click turnAbout(const char* degrees, const char* a, const char* b)
{
    return { Command::RotateAbout,
        { { Box::txt_sudut_p, degrees }, { Box::txt_pa, a }, { Box::txt_pb, b } } };
}

Click dilateAbout(const char* factor, const char* a, const char* b)
{
    return { Command::Dilate,
        { { Box::txt_faktor, factor }, { Box::txt_pa, a }, { Box::txt_pb, b } } };
}

// A translation in the panel's units, a hundred twips each.
Click shift(const char* right, const char* up)
{
    return { Command::Translasi, { { Box::trx, right }, { Box::try_, up } } };
}

// The centres worked out by hand. A turn by θ about C, then a shift t along X: the centre is
// C + (t/2, (t/2) cot(θ/2)), here (150, 50 cot(0.000005°)). A dilation by k about C, then
// a shift t: C + t / (1 - k).
INSTANTIATE_TEST_SUITE_P(Composition, NamedComposition,
    testing::Values(
        // Four decimals would say "0°", a turn that is no turn, and 1 - cos θ from the
        // matrix's entry put the centre at x = 149.9317.
        NamedCase { "TinyTurnThenShift", { turnAbout("0.00001", "100", "0"), shift("1", "0") },
            "R[P(150, 572957795.1308), 0.00001°]" },
        NamedCase { "TinyTurnBackThenShift", { turnAbout("-0.00001", "100", "0"), shift("1", "0") },
            "R[P(150, -572957795.1308), -0.00001°]" },
        // The steps' rounding moves the centre of a map this near the identity by some
        // 1e-8 twips (P(100, -0.00000001447) and P(99.9999999998, 0) to twelve decimals):
        // the centre is written to that and stays where the steps put it.
        NamedCase { "TwoTinyTurnsAboutOnePoint",
            { turnAbout("0.00001", "100", "0"), turnAbout("0.00001", "100", "0") },
            "R[P(100, 0), 0.00002°]" },
        // A typed angle keeps its decimals.
        NamedCase { "FineTurnThenShift", { turnAbout("33.333333", "0", "0"), shift("1", "0") },
            "R[P(50, 167.0116), 33.333333°]" },
        NamedCase { "TwoSlightDilations",
            { dilateAbout("1.00001", "0", "0"), dilateAbout("1.00001", "0", "0") },
            "D[O, 1.0000200001]" },
        NamedCase { "TwoSlightShrinks",
            { dilateAbout("0.99999", "0", "0"), dilateAbout("0.99999", "0", "0") },
            "D[O, 0.9999800001]" },
        NamedCase { "TwoSlightDilationsAboutAPoint",
            { dilateAbout("1.00001", "100", "0"), dilateAbout("1.00001", "100", "0") },
            "D[P(100, 0), 1.0000200001]" },
        NamedCase { "HugeDilationThenShift",
            { dilateAbout("1000000", "100", "100"), shift("1", "0") },
            "D[P(99.9999, 100), 1000000]" },
        // Just short of a half-turn back: not the half-turn the other way.
        NamedCase { "AlmostAHalfTurnBack", { turnAbout("-179.99999", "0", "0"), shift("0", "0") },
            "R[O, -179.99999°]" },
        // Twelve decimals of a degree give back a ten-millionth of one to a trillionth.
        NamedCase { "TurnOfTwelveDecimals",
            { turnAbout("0.0000001234567", "100", "0"), shift("1", "0") },
            "R[P(150, 46409615284.6158), 0.000000123457°]" },
        // A turn no double tells from none (its sine is 7e-15) is the translation it makes.
        NamedCase { "TurnTooSmallToTellFromNone",
            { turnAbout("0.0000000000004", "100", "0"), shift("1", "0") }, "T(100, 0)" },
        // Near the identity without being it: a factor of 0.9999999999 is 1 to the last bits
        // a name allows for, and the identity has no name.
        NamedCase { "DilationsThatNearlyUndoEachOther",
            { dilateAbout("1.00001", "0", "0"), dilateAbout("0.99999", "0", "0") }, "" },
        // A centre four decimals round, as the log writes every point: the map is the same
        // on the drawing to a ten-thousandth of a twip.
        NamedCase { "DilationThenShiftToAThird", { dilateAbout("-2", "0", "0"), shift("70", "0") },
            "D[P(2333.3333, 0), -2]" },
        // The names ordinary steps have always had.
        NamedCase { "TwoShifts", { shift("1", "1"), shift("1", "0") }, "T(200, 100)" },
        NamedCase { "ShortDecimalShifts", { shift("0.0125", "0"), shift("0.0125", "-0.5") },
            "T(2.5, -50)" },
        NamedCase { "QuarterTurnInTwo",
            { turnAbout("30", "840", "240"), turnAbout("60", "840", "240") },
            "R[P(840, 240), 90°]" },
        NamedCase { "HalfTurnInTwo",
            { turnAbout("90", "840", "240"), turnAbout("90", "840", "240") },
            "R[P(840, 240), 180°]" },
        NamedCase { "HalfTurnOfTwoReflections",
            { { Command::MirrorX, { { Box::txt_h, "840" } } },
                { Command::MirrorY, { { Box::txt_k, "240" } } } },
            "R[P(840, 240), 180°]" },
        NamedCase { "ShortDecimalTurns",
            { turnAbout("22.5", "100", "100"), turnAbout("-45.25", "100", "100") },
            "R[P(100, 100), -22.75°]" },
        NamedCase { "HalfTurnAsADilation", { dilateAbout("-1", "840", "240"), shift("0", "0") },
            "R[P(840, 240), 180°]" },
        NamedCase { "DilationsAboutOnePoint",
            { dilateAbout("2", "840", "240"), dilateAbout("-1.5", "840", "240") },
            "D[P(840, 240), -3]" }),
    CaseName());

TEST(Record, FailingClickChangesNothingAndRecordsNothing)
{
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    press(record, scene, panel, { Command::Translasi, { { Box::trx, "1" } } });
    const auto before = bitsOf(scene);
    panel.setText(Box::sx, "1e999");
    EXPECT_THROW(record.run(Command::Skala, scene, panel), Failure);
    EXPECT_EQ(bitsOf(scene), before);
    EXPECT_EQ(record.size(), 1u);
}

TEST(Record, UndoRestoresRedoPutsBackTheResultNewClickDropsTheRest)
{
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    EXPECT_FALSE(record.canUndo());
    record.undo(scene); // nothing to undo: nothing happens
    const auto start = bitsOf(scene);
    press(record, scene, panel, { Command::Translasi, { { Box::trx, "0.37" } } });
    const auto moved = bitsOf(scene);
    press(record, scene, panel, { Command::Rotasi, { { Box::txt_sudut, "30" } } });
    const auto turned = bitsOf(scene);

    record.undo(scene);
    EXPECT_EQ(bitsOf(scene), moved);
    EXPECT_TRUE(record.canRedo());
    EXPECT_EQ(record.size(), 1u);
    // Redo puts back what was recorded, whatever the boxes hold now.
    panel.setText(Box::txt_sudut, "60");
    record.redo(scene);
    EXPECT_EQ(bitsOf(scene), turned);
    record.undo(scene);
    record.undo(scene);
    EXPECT_EQ(bitsOf(scene), start);
    EXPECT_FALSE(record.canUndo());

    record.redo(scene);
    press(record, scene, panel, { Command::Reset, {} });
    EXPECT_FALSE(record.canRedo());
    EXPECT_EQ(record.size(), 2u);
    EXPECT_EQ(stepRows(kEnglish, record).back().operation, "resset: back to the start");
}

// Random sessions, clicks that fail among them: undoing everything and redoing everything
// comes back to the same endpoints bit for bit, each undo to the corners before its step,
// and the running composition is the product of the steps' maps since the last resset.
TEST(Record, RandomSessionsUndoRedoAndComposition)
{
    const char* texts[] = { "", "0", "1", "-1", "2", "0.5", "-0.37", "3", "90", "45", "-30", "1e38",
        "1e999", "abc", "7.25", "1,5" };
    const Box boxes[]
        = { Box::trx, Box::try_, Box::sx, Box::sy, Box::txt_sudut, Box::txt_shx, Box::txt_shy };
    std::mt19937 random(20261214);
    for (int session = 0; session < 200; ++session) {
        Scene scene;
        PanelValues panel;
        StepRecord record(scene);
        std::vector<std::array<std::uint32_t, 20>> states { bitsOf(scene) };
        for (int i = 0; i < 40; ++i) {
            if (random() % 3 == 0) {
                panel.setText(
                    boxes[random() % std::size(boxes)], texts[random() % std::size(texts)]);
                continue;
            }
            if (random() % 10 == 0) panel.select(random() % 2 ? Option::Option1 : Option::Option2);
            try {
                record.run(static_cast<Command>(random() % 6), scene, panel);
                states.push_back(bitsOf(scene));
            } catch (const Failure&) {
                ASSERT_EQ(bitsOf(scene), states.back());
            }
        }
        ASSERT_EQ(record.size() + 1, states.size());

        Affine product;
        for (std::size_t index = 0; index < record.size(); ++index) {
            const Step& step = record.step(index);
            product = step.command == Command::Reset ? Affine {} : product.then(step.map);
        }
        const Affine& running = record.composition().map;
        for (const auto& [mine, theirs] : { std::pair { running.a, product.a },
                 { running.b, product.b }, { running.c, product.c }, { running.d, product.d },
                 { running.e, product.e }, { running.f, product.f } })
            ASSERT_TRUE(mine == theirs || std::fabs(mine - theirs) <= 1e-9 * std::fabs(theirs))
                << session;

        for (std::size_t done = record.size(); done > 0; --done) {
            record.undo(scene);
            ASSERT_EQ(bitsOf(scene), states[done - 1]) << session;
        }
        while (record.canRedo())
            record.redo(scene);
        ASSERT_EQ(bitsOf(scene), states.back()) << session;
    }
}

// Only the last steps are kept; the composition, a running product, stays right.
TEST(Record, OldestStepsDropOffAndTheCompositionStaysRight)
{
    Scene scene;
    PanelValues panel;
    StepRecord record(scene);
    panel.setText(Box::trx, "1");
    const std::size_t clicks = StepRecord::kKeptSteps + 5;
    for (std::size_t i = 0; i < clicks; ++i)
        record.run(Command::Translasi, scene, panel);
    EXPECT_EQ(record.size(), StepRecord::kKeptSteps);
    EXPECT_EQ(record.firstNumber(), 6u);
    const std::vector<StepRow> rows = stepRows(kEnglish, record);
    EXPECT_EQ(rows.front().number, "5");
    EXPECT_EQ(rows.front().corners[0], "(1340, 1320)");
    EXPECT_EQ(rows.back().number, std::to_string(clicks));
    EXPECT_EQ(vectorText(record.composition().map), "(100500, 0)");
    EXPECT_EQ(record.drift(scene), 0);
    while (record.canUndo())
        record.undo(scene);
    EXPECT_EQ(cornerText(triangleVertices(scene)[0]), "(1340, 1320)");
    EXPECT_EQ(vectorText(record.composition().map), "(500, 0)");
}

} // namespace

namespace {

// The log shows a true minus and keeps a point on one line; the text form comes back from
// it unchanged.
TEST(LogText, TrueMinusAndNoBreakInsidePoints)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        { "(840, -240)", "(840,\u00A0\u2212240)" },
        { "T(-200, -0.5)", "T(\u2212200,\u00A0\u22120.5)" },
        { "R[O, -90°]", "R[O,\u00A0\u221290°]" },
        // An exponent's sign is no number's sign; a comma outside a point may break.
        { "1e-07, -3", "1e-07, \u22123" },
        { "M[y = −x]", "M[y = −x]" },
        { "Y-axis", "Y-axis" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logText(c.text), c.shown) << c.text;
        EXPECT_EQ(plainText(logText(c.text)), plainText(c.text)) << c.text;
    }
}

// A cell is cut where it holds a matrix and nowhere else.
TEST(LogText, PartsSetEachMatrixApart)
{
    const std::vector<LogPart> parts = logParts("Matrix [0 -1; 1 0.5] + (100, -2)");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_FALSE(parts[0].isMatrix);
    EXPECT_EQ(parts[0].text, "Matrix ");
    EXPECT_TRUE(parts[1].isMatrix);
    EXPECT_EQ(parts[1].entries, (std::array<std::string, 4> { "0", "\u22121", "1", "0.5" }));
    EXPECT_EQ(parts[2].text, " + (100,\u00A0\u22122)");

    const std::vector<LogPart> two = logParts("M = [1 0; 0 1], v = [2 0; 0 2]");
    ASSERT_EQ(two.size(), 4u);
    EXPECT_TRUE(two[1].isMatrix && two[3].isMatrix);
    for (const char* plain : { "M[y = x]", "M[P(840, 240)]", "[1 0; 0]", "[a b; c d]", "" }) {
        const std::vector<LogPart> none = logParts(plain);
        EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const LogPart& p) {
            return p.isMatrix;
        })) << plain;
    }
}

} // namespace
