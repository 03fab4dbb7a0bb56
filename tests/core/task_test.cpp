// A teacher's task in a link: reading and writing it, replaying its steps, the verdict,
// and the outline the drawing shows.
#include "record/step_record.h"
#include "scene/caption.h"
#include "scene_checks.h"
#include "task/link.h"
#include "task/outline.h"
#include "task/replay.h"
#include "task/verdict.h"
#include "transforms/panel_values.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

using namespace rotasi;

namespace {

const VerdictPatterns kEnglish { "Not yet: the farthest corner is %1 twips from its place.",
    "Reached in 1 step.", "Reached in %1 steps.",
    "On the outline, but with the corners swapped: %1.", "%1 is on %2′" };

std::optional<std::string> boxText(const Link& link, Box box)
{
    return link.boxes[static_cast<std::size_t>(box)];
}

// Today's rules for the boxes hold for every link.
TEST(Link, FillsTheBoxesAsTeachersLinksAlwaysHave)
{
    const Link link = readLink("https://example.sch.id/rotasi/?trx=2&try=1&sudut=90&shx=0.5"
                               "&refleksi=y&unknown=3#here");
    EXPECT_EQ(boxText(link, Box::trx), "2");
    EXPECT_EQ(boxText(link, Box::try_), "1");
    EXPECT_EQ(boxText(link, Box::txt_sudut), "90");
    EXPECT_EQ(boxText(link, Box::txt_shx), "0.5");
    EXPECT_EQ(boxText(link, Box::sx), std::nullopt);
    EXPECT_EQ(link.option, Option::Option2);
    EXPECT_FALSE(link.task);
    EXPECT_EQ(link.problem, LinkProblem::None);

    // The query alone, as the desktop also takes it; "+" is a blank, %XX a byte.
    EXPECT_EQ(boxText(readLink("?sx=1%2C5&sy=+7"), Box::sx), "1,5");
    EXPECT_EQ(boxText(readLink("sy=+7"), Box::sy), " 7");
    EXPECT_EQ(readLink("refleksi=x").option, Option::Option1);
    EXPECT_EQ(readLink("refleksi=X").option, std::nullopt);
    // A name given twice, a text over 64 characters or with a control character: left out.
    EXPECT_EQ(boxText(readLink("sx=1&sx=2"), Box::sx), std::nullopt);
    const std::string longest(kLongestBoxText, '1');
    EXPECT_EQ(boxText(readLink("sx=" + longest), Box::sx), longest);
    EXPECT_EQ(boxText(readLink("sx=" + longest + "1"), Box::sx), std::nullopt);
    // The limit counts characters, not bytes: a three-byte character counts one.
    EXPECT_EQ(boxText(readLink("sx=%E6%95%B0" + longest.substr(1)), Box::sx)->size(),
        kLongestBoxText + 2);
    EXPECT_EQ(boxText(readLink("sx=1%0A2"), Box::sx), std::nullopt);
    EXPECT_EQ(boxText(readLink("sx=1%C2%85"), Box::sx), std::nullopt);
    // Bytes that are not UTF-8 read as U+FFFD, as a browser reads them: one for each start
    // of a sequence cut short.
    const std::pair<const char*, const char*> broken[] = { { "%FF2", "\uFFFD2" },
        { "%E0%A4%A", "\uFFFD%A" }, { "%E2%82x", "\uFFFDx" }, { "%F0%9F%98", "\uFFFD" },
        { "%ED%A0%80", "\uFFFD\uFFFD\uFFFD" }, { "%C0%AF", "\uFFFD\uFFFD" },
        { "%F4%90%80%80", "\uFFFD\uFFFD\uFFFD\uFFFD" }, { "%E6%95%B0", "\u6570" } };
    for (const auto& [query, text] : broken)
        EXPECT_EQ(boxText(readLink(std::string("sx=") + query), Box::sx), text) << query;
    EXPECT_EQ(boxText(readLink("sx=<b>2</b>"), Box::sx), "<b>2</b>");
}

TEST(Link, ReadsATask)
{
    const Link link = readLink("?target=840,1320,840,240,1920,240&toleransi=30"
                               "&langkah=translasi:2,1;rotasi:90;refleksi:x;refleksi;skala:2,2;"
                               "shear:0.5,0;resset;translasi:-1e-7,1E2");
    ASSERT_TRUE(link.task);
    EXPECT_EQ(link.problem, LinkProblem::None);
    const Task& task = *link.task;
    ASSERT_TRUE(task.target);
    EXPECT_EQ((*task.target)[2].x, 1920);
    EXPECT_EQ(task.tolerance, 30);
    ASSERT_EQ(task.steps.size(), 8u);
    EXPECT_EQ(task.steps[0].command, Command::Translasi);
    EXPECT_EQ(task.steps[0].numbers, (std::vector<double> { 2, 1 }));
    EXPECT_EQ(task.steps[2].axis, Option::Option1);
    EXPECT_EQ(task.steps[3].axis, std::nullopt);
    EXPECT_EQ(task.steps[7].numbers, (std::vector<double> { -1e-7, 100 }));
    EXPECT_EQ(readLink("target=1,2,3,4,5,6").task->tolerance, kDefaultTolerance);
    // A key given twice is left out, as a box's name is: no task, nothing refused.
    const Link twice = readLink("target=1,2,3,4,5,6&target=1,2,3,4,5,6&sx=2");
    EXPECT_FALSE(twice.task);
    EXPECT_EQ(twice.problem, LinkProblem::None);
    EXPECT_FALSE(readLink("langkah=&toleransi=30").task);
    // Steps alone replay, with nothing to reach.
    EXPECT_FALSE(readLink("langkah=resset").task->target);
}

// The second panel's steps, as a teacher writes them, and each read back as written.
TEST(Link, ReadsTheSecondPanelsSteps)
{
    const struct {
        const char* text;
        Command command;
        std::vector<double> numbers;
        const char* written; // as the program writes it back, where that differs
    } cases[] = {
        { "refleksi:y=x", Command::MirrorYX, {}, "" },
        { "refleksi:y=-x", Command::MirrorYMinusX, {}, "" },
        { "refleksi:x=-2.5", Command::MirrorX, { -2.5 }, "" },
        { "refleksi:y=2", Command::MirrorY, { 2 }, "" },
        { "refleksi:y=-5", Command::MirrorY, { -5 }, "" },
        { "refleksi:titik=1,-1", Command::MirrorPoint, { 1, -1 }, "" },
        { "rotasi:90@840,240", Command::RotateAbout, { 90, 840, 240 }, "" },
        { "rotasi:-45@0,0", Command::RotateAbout, { -45, 0, 0 }, "" },
        { "dilatasi:-2", Command::Dilate, { -2, 0, 0 }, "" },
        { "dilatasi:-2@1,-1", Command::Dilate, { -2, 1, -1 }, "" },
        { "dilatasi:3@0,0", Command::Dilate, { 3, 0, 0 }, "dilatasi:3" },
        { "matriks:0,-1,1,0", Command::Matrix, { 0, -1, 1, 0, 0, 0 }, "" },
        { "matriks:2,1,1,1,100,-200", Command::Matrix, { 2, 1, 1, 1, 100, -200 }, "" },
        { "matriks:1,0,0,1,0,0", Command::Matrix, { 1, 0, 0, 1, 0, 0 }, "matriks:1,0,0,1" },
        { "balikan:1,2,2,4", Command::Inverse, { 1, 2, 2, 4, 0, 0 }, "" },
        { "balikan:1e-3,0,0,1E3,1,1", Command::Inverse, { 1e-3, 0, 0, 1e3, 1, 1 },
            "balikan:0.001,0,0,1000,1,1" },
        // The designed rotation stays as it was.
        { "rotasi:90", Command::Rotasi, { 90 }, "" },
    };
    for (const auto& c : cases) {
        const Link link = readLink(std::string("langkah=") + c.text);
        ASSERT_TRUE(link.task) << c.text;
        ASSERT_EQ(link.task->steps.size(), 1u) << c.text;
        const TaskStep& step = link.task->steps[0];
        EXPECT_EQ(step.command, c.command) << c.text;
        EXPECT_EQ(step.numbers, c.numbers) << c.text;
        EXPECT_EQ(stepText(step), *c.written ? c.written : c.text);
    }
}

const std::string kTarget = "target=840,1320,840,240,1920,240";

// The odd and hostile links of tests/data/hostile_links.json, which the window's and the
// page's tests open too: each leaves the panel, the task line (or the refusal, with the
// step at fault) and the replay its row says.
std::vector<nlohmann::json> hostileLinks()
{
    std::ifstream file(ROTASI_TEST_DATA "/hostile_links.json");
    const nlohmann::json table = nlohmann::json::parse(file);
    return table.at("rows").get<std::vector<nlohmann::json>>();
}

std::string linkOf(const nlohmann::json& row)
{
    std::string link = row.at("query").get<std::string>();
    if (row.contains("repeat")) {
        for (int i = 0; i < row["repeat"][1].get<int>(); ++i)
            link += row["repeat"][0].get<std::string>();
    }
    return link + row.value("then", "");
}

// The task line a link leaves, by its key among the task's sentences ("" for none).
std::string saysKey(const Link& link)
{
    if (link.problem != LinkProblem::None)
        return kTaskSentences.sentences[static_cast<std::size_t>(refusalOf(link.problem))].key;
    return link.task && link.task->target ? "task" : "";
}

TEST(Link, LeavesWhatTheSharedTableSays)
{
    const std::vector<nlohmann::json> rows = hostileLinks();
    ASSERT_FALSE(rows.empty());
    for (const nlohmann::json& row : rows) {
        const std::string name = row.at("name");
        const Link link = readLink(linkOf(row));
        const nlohmann::json panel = row.value("panel", nlohmann::json::object());
        for (std::size_t box = 0; box < kBoxCount; ++box)
            EXPECT_EQ(link.boxes[box].value_or(""), panel.value(kBoxNames[box], "")) << name;
        for (std::size_t option = 0; option < kOptionCount; ++option) {
            EXPECT_EQ(link.option == static_cast<Option>(option),
                panel.value(kOptionNames[option], false))
                << name;
        }
        EXPECT_EQ(saysKey(link), row.value("says", "")) << name;
        // A task that cannot be read is left out whole.
        if (link.problem != LinkProblem::None) {
            EXPECT_FALSE(link.task) << name;
        }
        EXPECT_EQ(link.problemStep, row.value("step", 0u)) << name;

        Scene scene;
        StepRecord record(scene);
        const std::optional<ReplayStop> stop
            = link.task ? replaySteps(link.task->steps, record, scene) : std::nullopt;
        EXPECT_EQ(record.size(), row.value("steps", 0u)) << name;
        EXPECT_EQ(stop ? kindName(stop->failure.kind()) : "", row.value("fails", "")) << name;
    }
}

TEST(Link, AtTheLimitsIsRead)
{
    std::string steps = kTarget + "&langkah=resset";
    for (int i = 1; i < 200; ++i)
        steps += ";resset";
    EXPECT_EQ(readLink(steps).task->steps.size(), 200u);
    EXPECT_TRUE(readLink("target=3.4e38,2,3,4,5,-3.4e38&toleransi=600").task);
    EXPECT_EQ(readLink(kTarget + "&toleransi=0").task->tolerance, 0);
}

// A session's steps, written into a link and read back, replay to the same triangle bit for
// bit; the link reads back as written.
TEST(Link, WrittenStepsReplayBitForBit)
{
    const char* texts[] = { "", "1", "-1", "2", "0.37", "-0.5", "3", "90", "45", "-30", "7.25",
        "1,5", "1e-7", "12 cm", "2e3" };
    std::mt19937 random(20261214);
    for (int session = 0; session < 100; ++session) {
        Scene scene;
        StepRecord record(scene);
        PanelValues panel;
        for (int i = 0; i < 60; ++i) {
            panel.setText(
                static_cast<Box>(random() % kAllBoxCount), texts[random() % std::size(texts)]);
            if (random() % 8 == 0) panel.select(random() % 2 ? Option::Option1 : Option::Option2);
            // Every command a step can be: all but the start triangle, the last.
            try {
                record.run(static_cast<Command>(random() % (kCommandCount - 1)), scene, panel);
            } catch (const Failure&) {
            }
        }
        Task task;
        task.target = triangleVertices(scene);
        for (std::size_t index = 0; index < record.size(); ++index)
            task.steps.push_back(taskStepOf(record.step(index)));
        const std::string query = taskQuery(task);
        const Link link = readLink("https://example.sch.id/rotasi/?" + query);
        ASSERT_TRUE(link.task) << query;
        EXPECT_EQ(taskQuery(*link.task), query);

        Scene replayed;
        StepRecord again(replayed);
        EXPECT_FALSE(replaySteps(link.task->steps, again, replayed));
        ASSERT_EQ(bitsOf(replayed), bitsOf(scene)) << query;
        EXPECT_EQ(verdictOf(*link.task, triangleVertices(replayed), again.size()).kind,
            Verdict::Kind::Reached);
    }
}

TEST(Link, WritesTheTaskPlainly)
{
    Task task;
    task.target = Corners { Point { 840, 1320 }, Point { 840, 240 }, Point { 1920, 240 } };
    EXPECT_EQ(taskQuery(task), "target=840,1320,840,240,1920,240");
    task.tolerance = 30;
    task.steps = { { Command::Translasi, { 2, 1 }, {} }, { Command::Refleksi, {}, Option::Option2 },
        { Command::Refleksi, {}, {} }, { Command::Skala, { 1e38, 0.5 }, {} },
        { Command::Reset, {}, {} } };
    EXPECT_EQ(taskQuery(task),
        "target=840,1320,840,240,1920,240&toleransi=30"
        "&langkah=translasi:2,1;refleksi:y;refleksi;skala:1e%2B38,0.5;resset");
}

// What a link sends back replays to the triangle as it stands, or nothing is sent.
TEST(Link, StepsToSend)
{
    Scene scene;
    StepRecord record(scene);
    PanelValues panel;
    panel.setText(Box::trx, "1");
    for (int i = 0; i < 150; ++i)
        record.run(Command::Translasi, scene, panel);
    EXPECT_EQ(stepsToSend(record)->size(), 150u);
    record.run(Command::Reset, scene, panel);
    for (int i = 0; i < 60; ++i)
        record.run(Command::Translasi, scene, panel);
    // 211 steps: those after the resset, which start from the start as well.
    const auto since = stepsToSend(record);
    ASSERT_EQ(since->size(), 60u);
    EXPECT_EQ(since->front().command, Command::Translasi);
    for (int i = 0; i < 140; ++i)
        record.run(Command::Translasi, scene, panel);
    EXPECT_EQ(stepsToSend(record)->size(), kMostSteps);
    record.run(Command::Translasi, scene, panel);
    EXPECT_FALSE(stepsToSend(record));
}

TEST(Replay, StopsAtAFailingStepAsAClickWould)
{
    const Link link = readLink(kTarget + "&langkah=translasi:1,0;skala:1e38,1;rotasi:90");
    Scene scene;
    StepRecord record(scene);
    const std::optional<ReplayStop> stop = replaySteps(link.task->steps, record, scene);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->step, 2u);
    EXPECT_EQ(stop->command, Command::Skala);
    EXPECT_EQ(stop->failure.kind(), FailureKind::Overflow);
    EXPECT_EQ(stop->failure.box(), "sx");
    EXPECT_EQ(record.size(), 1u);
    EXPECT_EQ(triangleVertices(scene)[0].x, 940);
}

std::string verdictAfter(const std::string& query)
{
    const Link link = readLink(query);
    Scene scene;
    StepRecord record(scene);
    replaySteps(link.task->steps, record, scene);
    return verdictText(kEnglish, verdictOf(*link.task, triangleVertices(scene), record.size()));
}

TEST(Verdict, ReachedByTwoRoutesMissedByACornerSwappedByAReflection)
{
    // The start turned a half turn: by two quarter turns, or by mirroring in both axes.
    const std::string target = "?target=-840,-1320,-840,-240,-1920,-240";
    EXPECT_EQ(verdictAfter(target + "&langkah=rotasi:90;rotasi:90"), "Reached in 2 steps.");
    EXPECT_EQ(
        verdictAfter(target + "&langkah=refleksi:x;refleksi:y;skala:1,1"), "Reached in 3 steps.");
    EXPECT_EQ(verdictAfter(target + "&langkah=rotasi:180"), "Reached in 1 step.");
    // Within the tolerance of 60 twips, not beyond it.
    EXPECT_EQ(
        verdictAfter(target + "&langkah=rotasi:180;translasi:0.4,0.4"), "Reached in 2 steps.");
    EXPECT_EQ(verdictAfter(target + "&langkah=rotasi:180;translasi:0.5,0.5"),
        "Not yet: the farthest corner is 71 twips from its place.");
    EXPECT_EQ(verdictAfter(target + "&toleransi=0&langkah=rotasi:180;translasi:0.01,0"),
        "Not yet: the farthest corner is 1 twips from its place.");
    // Missed by one corner: a shear moves the top vertex only.
    EXPECT_EQ(verdictAfter("?target=840,1320,840,240,1920,240&langkah=shear:0.5,0"),
        "Not yet: the farthest corner is 660 twips from its place.");
    // Mirrored in the triangle's own axis (y = x - 600): on the outline, A and C swapped.
    EXPECT_EQ(verdictAfter("?target=840,1320,840,240,1920,240"
                           "&langkah=translasi:0,6;rotasi:90;refleksi:y;translasi:0,-6"),
        "On the outline, but with the corners swapped: A is on C′, C is on A′.");
}

TEST(Outline, DashedEdgesAndLabelsInWindowTwips)
{
    const Corners target { Point { 840, 1320 }, Point { 840, 240 }, Point { 1920, 240 } };
    const Point origin { 3600, 2760 };
    const auto lines = outlineLines(target, origin);
    EXPECT_EQ(lines[0].x1, 4440);
    EXPECT_EQ(lines[0].y1, 1440);
    EXPECT_EQ(lines[0].x2, 4440);
    EXPECT_EQ(lines[0].y2, 2520);
    EXPECT_EQ(lines[2].x2, 5520);
    EXPECT_EQ(lines[1].borderColor.green, kOutlineColour.green);
    EXPECT_NE(lines[1].borderColor.green, 192);
    const auto labels = outlineLabels(target, origin);
    // A' above and left of A, C' right of C: away from the middle.
    EXPECT_LT(labels[0].y, 1440);
    EXPECT_GT(labels[2].x, 5520);
}

TEST(Outline, ALabelShowsUpToTwentyPixelsOffTheDrawing)
{
    // A drawing of 100 x 50 pixels; 20 pixels are 300 twips.
    const double width = 1500;
    const double height = 750;
    const struct {
        Point label;
        bool shown;
    } cases[] = {
        { { 750, 375 }, true },
        { { -300, -300 }, true },
        { { 1800, 1050 }, true },
        { { -301, 375 }, false },
        { { 750, 1051 }, false },
        { { 1801, 375 }, false },
        { { NAN, 375 }, false },
        { { 750, INFINITY }, false },
        { { -INFINITY, 375 }, false },
    };
    for (const auto& [label, shown] : cases)
        EXPECT_EQ(outlineLabelShown(label, width, height), shown) << label.x << ", " << label.y;
}

} // namespace
