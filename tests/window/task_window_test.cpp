// A teacher's task on the desktop: a link opens with its boxes, its outline, the log and
// the verdict; a link that cannot be read leaves the window as it was; every odd and
// hostile link of tests/data/hostile_links.json leaves what that table says; the log makes
// links, with the name typed beside Send steps, and shows each as a QR code given the page's
// address.

#include "driver/window_driver.h"
#include "overview/class_overview.h"
#include "record/step_text.h"
#include "runtime/failure.h"
#include "start_triangle.h"
#include "task/outline.h"
#include "ui/log/step_log.h"
#include "ui/log/task_texts.h"
#include "ui/qr/link_code.h"
#include "ui/qr/qr_full_screen.h"
#include "ui/qr/qr_panel.h"
#include "ui/qr/qr_texts.h"
#include "ui/qr/qr_view.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>

using namespace rotasi;

namespace {

// Matches the outline colour loosely: red and blue within 40 of kOutlineColour's, and green below
// 60 whatever kOutlineColour's green is, so antialiased edge pixels still count.
bool isOutline(QColor c)
{
    return std::abs(c.red() - kOutlineColour.red) < 40 && c.green() < 60
        && std::abs(c.blue() - kOutlineColour.blue) < 40;
}

// Pixels of the outline's colour in the frame.
int outlinePixels(const QImage& frame)
{
    // Scans every pixel of the frame; each match adds 1 through the bool-to-int conversion.
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += isOutline(frame.pixelColor(x, y));
    return count;
}

// The log's task line for a key of tests/data/hostile_links.json ("task" or a refusal's):
// the task's sentence of that key, as the installed translation says it, with `fill` as
// its %1.
QString taskSentence(const QString& key, int fill = 0)
{
    // Looks the key up in kTaskSentences and translates its source in that context, with the key
    // as disambiguation; the first matching key wins.
    for (const Sentence& sentence : kTaskSentences.sentences) {
        if (key != QLatin1String(sentence.key)) continue;
        const QString text
            = QCoreApplication::translate(kTaskSentences.context, sentence.source, sentence.key);
        // Only sentences that contain %1 take the fill. For example, a sentence with %1 and a fill
        // of 3 reads with 3 in its place, while one without %1 ignores the fill.
        return text.contains(QLatin1String("%1")) ? text.arg(fill) : text;
    }
    // An unknown key yields this message rather than an empty string, so a comparison against a
    // real log line fails and shows the bad key.
    return QStringLiteral("no sentence has the key '%1'").arg(key);
}

QJsonArray hostileLinks()
{
    // ROTASI_TEST_DATA is a string literal joined at compile time. An unreadable file stops the
    // whole test run through qFatal, not just one row.
    QFile file(QStringLiteral(ROTASI_TEST_DATA "/hostile_links.json"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    // JSON that does not parse, or that lacks "rows", yields an empty array and therefore no data
    // rows.
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("rows")).toArray();
}

// A row's link: its query, then its repeated part, then the rest.
QString linkOf(const QJsonObject& row)
{
    QString link = row.value(QLatin1String("query")).toString();
    const QJsonArray repeat = row.value(QLatin1String("repeat")).toArray();
    // "repeat" is a pair of text and count, so ["a", 3] appends "aaa" between "query" and "then".
    // It builds long links without storing them in the file.
    if (!repeat.isEmpty()) link += repeat.at(0).toString().repeated(repeat.at(1).toInt());
    return link + row.value(QLatin1String("then")).toString();
}

} // namespace

class TaskWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkWithoutTaskFillsTheBoxesOnly();
    void taskDrawsItsOutlineAndOpensTheLog();
    void verdictFollowsEveryStep();
    void refusedTaskLeavesTheWindowAsItWas();
    void hostileLinkLeavesWhatTheTableSays_data();
    void hostileLinkLeavesWhatTheTableSays();
    void replayStopsWhereAClickWouldFail();
    void logMakesBothLinks();
    void sendStepsCarriesTheNameTyped();
    void pageAddressIsAWholeOne_data();
    void pageAddressIsAWholeOne();
    void linksShowAsQrCodes();

private:
    // Searches all descendants of the window by object name; the box must exist.
    QString textOf(const char* name) const
    {
        return window_->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    // Searches only inside the step log, which exists only after a task link or showSteps; the
    // name must be one of its labels.
    QLabel* logLabel(const char* name) const
    {
        return window_->stepLog()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Renders the whole window, panel included, into an image.
    QImage frame() const { return window_->grab().toImage(); }
    // The drawing left of the panel, whose boxes a link fills.
    QImage drawing() const { return frame().copy(0, 0, 8280 / 15, 428); }

    // Recreated in init for every test function and every data row, so no state carries over
    // between them.
    std::unique_ptr<Rotasi> window_;
    // The operation, the failure kind and the box, joined by spaces, from the last failure
    // reported.
    std::optional<QString> failure_;
    // Only the kind's name, compared with a table row's "fails"; an empty value means no failure
    // was reported.
    std::optional<QString> failureKind_;
};

void TaskWindowTest::init()
{
    window_ = std::make_unique<Rotasi>();
    failure_.reset();
    failureKind_.reset();
    // The reporter captures this, and each failure overwrites the previous one.
    window_->setFailureReporter([this](const QString& operation, const Failure& failure) {
        failureKind_ = QString::fromLatin1(kindName(failure.kind()));
        failure_ = operation + QLatin1Char(' ') + *failureKind_ + QLatin1Char(' ')
            + QString::fromStdString(failure.box());
    });
    window_->show();
    // Waits until the window is exposed so that grabs and clicks act on a painted window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TaskWindowTest::cleanup()
{
    window_.reset();
}

void TaskWindowTest::linkWithoutTaskFillsTheBoxesOnly()
{
    const QImage designed = drawing();
    // The query fills the boxes and refleksi=y checks Option2. Without a target, no log is created
    // and no step is recorded.
    window_->openLink(QStringLiteral("https://example.sch.id/rotasi/?sudut=90&trx=2&refleksi=y"));
    QCOMPARE(textOf("txt_sudut"), QStringLiteral("90"));
    QCOMPARE(textOf("trx"), QStringLiteral("2"));
    QVERIFY(window_->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
    QVERIFY(!window_->stepLog());
    QCOMPARE(window_->verdictLine(), QString());
    // Nothing is clicked, and the drawing is the designed one.
    QCOMPARE(window_->record().size(), 0u);
    QCOMPARE(drawing(), designed);
}

void TaskWindowTest::taskDrawsItsOutlineAndOpensTheLog()
{
    QCOMPARE(outlinePixels(frame()), 0);
    // The six numbers are three vertices: the start triangle (840,1320),(840,240),(1920,240)
    // turned half way round.
    window_->openLink(QStringLiteral("?target=-840,-1320,-840,-240,-1920,-240&sudut=90"));
    QVERIFY(outlinePixels(frame()) > 100);
    // The dashed edge A'B' runs down x = 3600 - 840 twips (pixel column 184), with gaps.
    const QImage image = frame();
    int dashed = 0;
    // Rows 190 to 255 make 66 samples. At least 21 hits rule out a missing edge, and fewer than 66
    // rule out a solid one. Column 185 is also checked in case the pen falls to the right.
    for (int y = 190; y < 256; ++y)
        dashed += isOutline(image.pixelColor(184, y)) || isOutline(image.pixelColor(185, y));
    QVERIFY2(dashed > 20 && dashed < 66, qPrintable(QString::number(dashed)));
    QVERIFY(window_->stepLog() && window_->stepLog()->isVisible());
    QCOMPARE(logLabel("steps_task")->text(), taskSentence(QStringLiteral("task")));
    QCOMPARE(logLabel("steps_verdict")->text(), window_->verdictLine());
    QVERIFY(window_->verdictLine().startsWith(QStringLiteral("Not yet")));
}

void TaskWindowTest::verdictFollowsEveryStep()
{
    // The target is the start triangle turned 180 degrees, so two turns of 90 each reach it.
    window_->openLink(QStringLiteral("?target=-840,-1320,-840,-240,-1920,-240"));
    WindowDriver driver(*window_);
    driver.type(QStringLiteral("txt_sudut"), QStringLiteral("90"));
    driver.click(QStringLiteral("cmd_rotasi"));
    QVERIFY(logLabel("steps_verdict")->text().startsWith(QStringLiteral("Not yet")));
    driver.click(QStringLiteral("cmd_rotasi"));
    // After the second click, both vertices coincide with the target.
    QCOMPARE(logLabel("steps_verdict")->text(), QStringLiteral("Reached in 2 steps."));
    // The label's accessible name is kept equal to its text.
    QCOMPARE(logLabel("steps_verdict")->accessibleName(), logLabel("steps_verdict")->text());
    // Undo takes one step back, and the verdict falls back to "Not yet".
    window_->undo();
    QVERIFY(logLabel("steps_verdict")->text().startsWith(QStringLiteral("Not yet")));
}

void TaskWindowTest::refusedTaskLeavesTheWindowAsItWas()
{
    const QImage designed = drawing();
    // The sixth coordinate is not a number, so the target is refused and the langkah steps are not
    // replayed. The plain box value sx=2 is still applied.
    window_->openLink(QStringLiteral("?sx=2&target=1,2,3,4,5,<b>&langkah=rotasi:90"));
    QCOMPARE(textOf("sx"), QStringLiteral("2"));
    QCOMPARE(window_->record().size(), 0u);
    QCOMPARE(window_->verdictLine(), QString());
    // The log still opens, with the refusal sentence in place of the task.
    QCOMPARE(logLabel("steps_task")->text(), taskSentence(QStringLiteral("refused, target")));
    QCOMPARE(drawing(), designed);
}

void TaskWindowTest::hostileLinkLeavesWhatTheTableSays_data()
{
    QTest::addColumn<QJsonObject>("row");
    // Each JSON row becomes one data row, named by its "name" field.
    for (const QJsonValue row : hostileLinks())
        QTest::newRow(qPrintable(row[QLatin1String("name")].toString())) << row.toObject();
}

void TaskWindowTest::hostileLinkLeavesWhatTheTableSays()
{
    QFETCH(QJsonObject, row);
    window_->openLink(linkOf(row));
    const QJsonObject panel = row.value(QLatin1String("panel")).toObject();
    // A box missing from "panel" reads as an empty string, so the box is expected to be empty.
    for (const char* box : kBoxNames)
        QCOMPARE(textOf(box), panel.value(QLatin1String(box)).toString());
    // An option missing from "panel" reads as false, so it is expected to be unchecked.
    for (const char* option : kOptionNames) {
        QCOMPARE(window_->findChild<QRadioButton*>(QLatin1String(option))->isChecked(),
            panel.value(QLatin1String(option)).toBool());
    }
    const QString says = row.value(QLatin1String("says")).toString();
    // The fill is "step" if present, otherwise "limit", otherwise 0. For example, {"limit": 50}
    // alone fills 50.
    const QString sentence = says.isEmpty()
        ? QString()
        : taskSentence(says,
            row.value(QLatin1String("step")).toInt(row.value(QLatin1String("limit")).toInt()));
    QCOMPARE(window_->taskLine(), sentence);
    if (!says.isEmpty()) {
        QVERIFY(window_->stepLog());
        QCOMPARE(logLabel("steps_task")->text(), sentence);
    }
    // A missing "steps" expects none to be recorded.
    QCOMPARE(window_->record().size(),
        static_cast<std::size_t>(row.value(QLatin1String("steps")).toInt()));
    // The kind of failure where the replay stopped, if it did.
    QCOMPARE(failureKind_.value_or(QString()), row.value(QLatin1String("fails")).toString());
}

void TaskWindowTest::replayStopsWhereAClickWouldFail()
{
    // The translation succeeds; the scale by 1e38 overflows on sx, so replay stops there and
    // rotasi never runs.
    window_->openLink(QStringLiteral("?target=840,1320,840,240,1920,240"
                                     "&langkah=translasi:1,0;skala:1e38,1;rotasi:90"));
    QCOMPARE(failure_, QStringLiteral("Skala overflow sx"));
    QCOMPARE(window_->record().size(), 1u);
    // Form x is 3600 plus 840, plus 100 twips for the one unit of translation: 4540.
    QCOMPARE(window_->scene().line(3).x1, 4540.f);
}

void TaskWindowTest::logMakesBothLinks()
{
    WindowDriver driver(*window_);
    window_->openLink(QStringLiteral("?target=840,1320,840,240,1920,240&toleransi=30"));
    // Two units move the triangle 200 twips right, from 840 to 1040 and from 1920 to 2120.
    driver.type(QStringLiteral("trx"), QStringLiteral("2"));
    driver.click(QStringLiteral("cmd_translasi"));
    // Making a task turns the current triangle into the new target and keeps toleransi.
    QTest::mouseClick(
        window_->stepLog()->findChild<QPushButton*>(QStringLiteral("steps_make_task")),
        Qt::LeftButton);
    // Built without the page's address: the query alone, and the log says so.
    const auto* field = window_->stepLog()->findChild<QLineEdit*>(QStringLiteral("steps_link"));
    QCOMPARE(field->text(), QStringLiteral("?target=1040,1320,1040,240,2120,240&toleransi=30"));
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
    // No page address is set, so only the query is copied and the note says so.
    QCOMPARE(logLabel("steps_link_note")->text(), TaskTexts::copiedQuery());
    // Sending steps keeps the original target and appends each recorded step under langkah.
    QTest::mouseClick(
        window_->stepLog()->findChild<QPushButton*>(QStringLiteral("steps_send_steps")),
        Qt::LeftButton);
    QCOMPARE(field->text(),
        QStringLiteral("?target=840,1320,840,240,1920,240&toleransi=30&langkah=translasi:2,0"));

    // The steps sent replay to the same triangle.
    Rotasi teacher;
    // A second window replays the sent steps and must land on the same triangle with the same
    // verdict.
    teacher.openLink(field->text());
    QCOMPARE(teacher.scene().line(4).x2, window_->scene().line(4).x2);
    QCOMPARE(teacher.verdictLine(), window_->verdictLine());
}

// The name goes into the steps' link as the core writes it, never into a task's; a teacher
// reading the link sees it as text. A new window remembers none.
void TaskWindowTest::sendStepsCarriesTheNameTyped()
{
    window_->openLink(QStringLiteral("?target=840,1320,840,240,1920,240"));
    WindowDriver(*window_).click(QStringLiteral("cmd_reset"));
    StepLog& log = *window_->stepLog();
    auto* name = log.findChild<QLineEdit*>(QStringLiteral("steps_name"));
    QCOMPARE(name->placeholderText(), TaskTexts::namePlaceholder());
    QCOMPARE(name->maxLength(), int(kLongestName));
    // Markup and an ampersand check that the name travels as text and does not split the query.
    const QString typed = QStringLiteral("Ani <b>Putri</b> & Co");
    QTest::keyClicks(name, typed);
    const auto* field = log.findChild<QLineEdit*>(QStringLiteral("steps_link"));
    QTest::mouseClick(
        log.findChild<QPushButton*>(QStringLiteral("steps_send_steps")), Qt::LeftButton);
    // The link must match the core's own encoding of the name, through taskQuery.
    QCOMPARE(field->text(),
        QLatin1Char('?')
            + QString::fromStdString(*window_->session().taskQuery(true, typed.toStdString())));
    QVERIFY(field->text().contains(QStringLiteral("&nama=")));
    // Reading the link back through classOverview returns the typed name unchanged.
    const ClassOverview read = classOverview(
        field->text().toStdString(), window_->session(), OverviewPatterns(kOverviewSentences));
    QCOMPARE(QString::fromStdString(read.tasks.at(0).rows.at(0).name), typed);

    QTest::mouseClick(
        log.findChild<QPushButton*>(QStringLiteral("steps_make_task")), Qt::LeftButton);
    // A task link never carries the name.
    QVERIFY(!field->text().contains(QStringLiteral("nama")));

    // A fresh window starts with an empty name box.
    Rotasi next;
    next.showSteps();
    QCOMPARE(
        next.stepLog()->findChild<QLineEdit*>(QStringLiteral("steps_name"))->text(), QString());
}

void TaskWindowTest::pageAddressIsAWholeOne_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("taken");
    QTest::newRow("https with a folder") << "https://example.sch.id/rotasi/" << true;
    QTest::newRow("a classroom's network") << "http://192.168.43.1:8080/" << true;
    QTest::newRow("no scheme") << "example.sch.id/rotasi/" << false;
    QTest::newRow("another scheme") << "ftp://example.sch.id/" << false;
    QTest::newRow("a file") << "file:///home/guru/rotasi/index.html" << false;
    // Any query, fragment, blank, non-http scheme or missing scheme makes the address refused.
    QTest::newRow("with a query") << "https://example.sch.id/?target=1" << false;
    QTest::newRow("with a fragment") << "https://example.sch.id/#top" << false;
    QTest::newRow("a blank in it") << "https://example.sch.id/ro tasi/" << false;
    QTest::newRow("nothing") << "" << false;
}

void TaskWindowTest::pageAddressIsAWholeOne()
{
    QFETCH(QString, address);
    QFETCH(bool, taken);
    // setPageAddress reports whether the address was taken. A refused address leaves it empty,
    // since each row starts in a fresh window.
    QCOMPARE(window_->links().setPageAddress(address), taken);
    QCOMPARE(window_->links().pageAddress(), taken ? address : QString());
    // The link is the address followed by the query, or the bare query, "?target=...", when no
    // address is set.
    QCOMPARE(window_->links().taskLink(false),
        window_->links().pageAddress() + QLatin1Char('?')
            + QString::fromStdString(*window_->session().taskQuery(false)));
}

// Without the page's address the log says why there is no code; with it, the code of the
// whole link, shown full screen on request; a link too long for any code is said so.
void TaskWindowTest::linksShowAsQrCodes()
{
    // Opens the log with no task link, so the QR panel starts hidden.
    window_->showSteps();
    StepLog& log = *window_->stepLog();
    const auto* panel = log.findChild<QrPanel*>(QStringLiteral("steps_qr"));
    const auto* note = log.findChild<QLabel*>(QStringLiteral("steps_qr_note"));
    const auto* field = log.findChild<QLineEdit*>(QStringLiteral("steps_link"));
    const auto makeTask = [&] {
        QTest::mouseClick(
            log.findChild<QPushButton*>(QStringLiteral("steps_make_task")), Qt::LeftButton);
    };
    QVERIFY(!panel->isVisible());
    makeTask();
    QVERIFY(panel->isVisible());
    QVERIFY(!panel->view().isVisible());
    // With no address there is no code; the note explains why and is shown as plain text, so no
    // markup in it is rendered.
    QCOMPARE(note->text(), QrTexts::needsAddress());
    QCOMPARE(note->textFormat(), Qt::PlainText);

    QVERIFY(window_->links().setPageAddress(QStringLiteral("https://example.sch.id/rotasi/")));
    makeTask();
    QVERIFY(panel->view().isVisible());
    QVERIFY(!note->isVisible());
    // The expected code is built from the whole link in the field, address included, and the two
    // are compared at one pixel per module.
    const std::optional<LinkCode> expected = LinkCode::of(field->text());
    QCOMPARE(panel->view().code()->image(1), expected->image(1));
    // The panel draws each module at least 2 pixels wide.
    QVERIFY(panel->view().scale() >= 2);
    QTest::mouseClick(
        log.findChild<QPushButton*>(QStringLiteral("steps_qr_full_screen")), Qt::LeftButton);
    QrFullScreen* full = panel->fullScreen();
    QVERIFY(full && full->isVisible());
    QVERIFY(full->windowState() & Qt::WindowFullScreen);
    QCOMPARE(full->view().code()->image(1), expected->image(1));
    // Escape closes the full-screen view.
    QTest::keyClick(full, Qt::Key_Escape);
    QVERIFY(!full->isVisible());

    // setPageAddress takes this long address; only the code refuses the link, and the note says it
    // is too long.
    QVERIFY(window_->links().setPageAddress(
        QStringLiteral("https://example.sch.id/") + QStringLiteral("a").repeated(2400)));
    makeTask();
    QVERIFY(!panel->view().isVisible());
    QCOMPARE(note->text(), QrTexts::tooLong());
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TaskWindowTest)
#include "task_window_test.moc"
