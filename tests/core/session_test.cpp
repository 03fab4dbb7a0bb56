// One student's state as both front ends hold it: clicks, a teacher's link, the task's
// sentences filled from the limits, the links handed out and the sentences in a language.

#include "session/session.h"
#include "transforms/panel_values.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace rotasi;

namespace {

PanelValues panelWith(Box box, std::string text)
{
    PanelValues panel;
    panel.setText(box, std::move(text));
    return panel;
}

// A click that goes through moves the triangle and is kept; one that fails says why and
// leaves both as they were.
TEST(Session, KeepsAClickThatGoesThroughAndNothingOfOneThatFails)
{
    Session session;
    PanelValues shift = panelWith(Box::trx, "2");
    shift.setText(Box::try_, "1");
    EXPECT_FALSE(session.click(Command::Translasi, shift));
    EXPECT_EQ(session.record().size(), 1u);
    EXPECT_EQ(session.stepRow(1).operation, "T(200, 100)");
    // The triangle as it stands, by its corners.
    const auto corners = [&] { return session.taskQuery(false); };
    const auto moved = corners();

    const std::optional<Failure> failure
        = session.click(Command::Skala, panelWith(Box::sx, "1e308"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), FailureKind::Overflow);
    EXPECT_EQ(corners(), moved);
    EXPECT_EQ(session.record().size(), 1u);

    session.undo();
    EXPECT_EQ(session.record().size(), 0u);
    session.redo();
    EXPECT_EQ(corners(), moved);
}

// A teacher's link fills the boxes, replays its steps and sets the task; the verdict counts
// the steps the record has taken.
TEST(Session, OpensATaskAndJudgesTheTriangleAgainstIt)
{
    Session session;
    const OpenedLink opened = session.openLink(
        "?sudut=90&refleksi=y&target=-1320,840,-240,840,-240,1920&langkah=rotasi:90");
    EXPECT_EQ(opened.boxes[static_cast<std::size_t>(Box::txt_sudut)], "90");
    EXPECT_EQ(opened.option, Option::Option2);
    EXPECT_TRUE(opened.showsTask);
    EXPECT_FALSE(opened.stop);
    EXPECT_EQ(session.record().stepsTaken(), 1u);
    EXPECT_EQ(session.taskLine(), "Bring the green triangle onto the dashed outline.");
    EXPECT_EQ(session.verdictLine(), "Reached in 1 step.");

    // A link of boxes alone shows no task, and what was there goes.
    const OpenedLink plain = session.openLink("?trx=3");
    EXPECT_FALSE(plain.showsTask);
    EXPECT_EQ(session.taskLine(), "");
    EXPECT_EQ(session.verdictLine(), "");
}

TEST(Session, SaysWhereAReplayStopped)
{
    Session session;
    const OpenedLink opened
        = session.openLink("?target=0,0,0,0,0,0&langkah=translasi:1,0;skala:1e300,1e300;rotasi:90");
    ASSERT_TRUE(opened.stop);
    EXPECT_EQ(opened.stop->step, 2u);
    EXPECT_EQ(opened.stop->command, Command::Skala);
    EXPECT_EQ(session.record().size(), 1u);
}

// Why a link's task was left out, with the step at fault or the limit it broke filled in
// from the limits themselves.
TEST(Session, SaysWhyALinksTaskWasLeftOut)
{
    std::string manySteps = "?target=0,0,0,0,0,0&langkah=resset";
    for (std::size_t i = 0; i < kMostSteps; ++i)
        manySteps += ";resset";
    const struct {
        std::string link;
        std::string line;
    } cases[] = {
        { "?target=1,2,3", "The task in this link was left out: its target is not six numbers." },
        { "?target=0,0,0,0,0,1e39",
            "The task in this link was left out: a corner of its target is too far away." },
        { "?target=0,0,0,0,0,0&toleransi=601",
            "The task in this link was left out: its tolerance is not a number from 0 to 600." },
        { "?target=0,0,0,0,0,0&langkah=resset;lompat:1",
            "The task in this link was left out: step 2 is not an operation of this program." },
        { "?target=0,0,0,0,0,0&langkah=resset;resset;translasi:x,1",
            "The task in this link was left out: the numbers of step 3 cannot be read." },
        { manySteps, "The task in this link was left out: it has more than 200 steps." },
        { "?target=" + std::string(kLongestLink, '1'),
            "The task in this link was left out: the link is too long." },
    };
    for (const auto& c : cases) {
        Session session;
        EXPECT_TRUE(session.openLink(c.link).showsTask) << c.link.substr(0, 60);
        EXPECT_EQ(session.taskLine(), c.line) << c.link.substr(0, 60);
        EXPECT_EQ(session.verdictLine(), "");
    }
}

// After anything, a session begun anew opens a student's link as a new one does.
TEST(Session, BegunAnewOpensALinkAsANewSession)
{
    const std::string student = "?target=-840,-1320,-840,-240,-1920,-240&langkah=rotasi:90";
    Session fresh;
    fresh.openLink(student);
    Session used;
    used.openLink("?awal=0,0,600,0,0,600&target=1,2,3,4,5,6&langkah=matriks:2,0,0,2,5,5");
    used.click(Command::Translasi, panelWith(Box::trx, "3"));
    used.startAnew();
    EXPECT_EQ(used.record().size(), 0u);
    EXPECT_FALSE(used.task());
    EXPECT_FALSE(used.guide());
    EXPECT_EQ(used.taskLine(), "");
    EXPECT_EQ(used.taskQuery(false), Session().taskQuery(false));
    used.openLink(student);
    EXPECT_EQ(used.record().stepsTaken(), 1u);
    EXPECT_EQ(used.verdictLine(), fresh.verdictLine());
    EXPECT_EQ(used.taskQuery(true), fresh.taskQuery(true));
}

// "Make a task" takes the triangle as it stands; "Send steps" keeps the task's target and
// tolerance and carries the steps, until there are more than a link can carry.
TEST(Session, HandsOutTheLinksBothButtonsMake)
{
    Session session;
    session.openLink("?target=1,2,3,4,5,6&toleransi=100");
    session.click(Command::Rotasi, panelWith(Box::txt_sudut, "90"));
    EXPECT_EQ(session.taskQuery(false), "target=-1320,840,-240,840,-240,1920&toleransi=100");
    EXPECT_EQ(session.taskQuery(true), "target=1,2,3,4,5,6&toleransi=100&langkah=rotasi:90");

    for (std::size_t i = 0; i < kMostSteps; ++i)
        session.click(Command::Refleksi, PanelValues());
    EXPECT_EQ(session.taskQuery(true), std::nullopt);
    EXPECT_EQ(session.cannotSendLine(),
        "More than 200 steps since the last resset: a link cannot carry them.");
    EXPECT_TRUE(session.taskQuery(false));
}

// A front end's translations replace the English sources, one by one; numbers naming no
// set or sentence are ignored.
TEST(Session, SpeaksTheLanguageAFrontEndHandsOver)
{
    Session session;
    const auto task = static_cast<std::size_t>(SentenceSetName::Task);
    session.setSentence(task, static_cast<std::size_t>(TaskSentence::RefusedTolerance),
        "Toleransinya bukan bilangan dari 0 sampai %1.");
    session.setSentence(task, 99, "ignored");
    session.setSentence(99, 0, "ignored");
    session.openLink("?target=0,0,0,0,0,0&toleransi=-1");
    EXPECT_EQ(session.taskLine(), "Toleransinya bukan bilangan dari 0 sampai 600.");

    session.setSentence(static_cast<std::size_t>(SentenceSetName::StepColumns),
        static_cast<std::size_t>(StepColumn::Number), "Langkah");
    EXPECT_EQ(session.columnName(StepColumn::Number), "Langkah");
    EXPECT_EQ(session.columnName(StepColumn::Operation), "Operation");
    EXPECT_EQ(session.stepRow(0).operation, "Start");
}

// Each set is whole and each sentence found by a key of its own: a front end looks every
// translation up by context and key.
TEST(SentenceSets, NameEachSentenceOnce)
{
    std::set<std::string> keys;
    std::set<std::string> names;
    for (const SentenceSet& set : kSentenceSets) {
        EXPECT_TRUE(names.insert(set.name).second) << set.name;
        EXPECT_FALSE(set.sentences.empty()) << set.name;
        for (const Sentence& sentence : set.sentences) {
            EXPECT_TRUE(keys.insert(std::string(set.context) + "|" + sentence.key).second)
                << set.context << "|" << sentence.key;
            EXPECT_STRNE(sentence.source, "") << sentence.key;
        }
    }
}

} // namespace
