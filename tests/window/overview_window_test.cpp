// The class overview on the desktop: made only when asked for; a chat in each export form
// (a file, several joined, a paste, a drop) shows the rows the core gives; columns sort,
// a row unfolds to its steps and earlier tries and opens that student's replay in the main
// window; hostile input (binary, 20 MB, no file, markup in a name) shows what was left out
// and never holds the window; nothing is fetched from the links' hosts; every column as wide
// as its header and cells, within the screen; and the overview on paper, read back from its
// PDF.

#include "column_fit.h"
#include "driver/window_driver.h"
#include "overview/class_overview.h"
#include "pdf_text.h"
#include "runtime/failure.h"
#include "ui/hint_bubble.h"
#include "ui/language.h"
#include "ui/log/step_log.h"
#include "ui/overview/chat_input.h"
#include "ui/overview/overview_model.h"
#include "ui/overview/overview_texts.h"
#include "ui/overview/overview_window.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <functional>
#include <memory>
#include <tuple>

using namespace rotasi;

namespace {

QString fixturePath(const char* name)
{
    return QStringLiteral(ROTASI_TEST_DATA "/overview/") + QString::fromLatin1(name);
}

std::string fixture(const char* name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll().toStdString();
}

// The fixture's six students in chat order, as the core's test has them.
const QStringList kStudents { "Ani", "Budi", "Citra", "Dewi", "Eko" };

// Stands for a file that is not there.
const QByteArray kGone = "(gone)";

// A read is bounded, but 20 MB take a few seconds, and many more in the sanitizer build.
constexpr int kLongestRead = 120000;

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class OverviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void madeOnlyWhenAsked();
    void eachExportShowsTheCoresRows_data();
    void eachExportShowsTheCoresRows();
    void filesPasteAndDropAreRead();
    void filesAreReadBounded_data();
    void filesAreReadBounded();
    void columnsSort();
    void columnsShowTheirHeadersAndContents_data();
    void columnsShowTheirHeadersAndContents();
    void overviewIsCappedAtTheScreen();
    void rowUnfoldsItsStepsAndEarlierTries();
    void rowOpensTheReplay();
    void hostileInputShowsWhatWasLeftOut_data();
    void hostileInputShowsWhatWasLeftOut();
    void nothingIsFetched();
    void overviewOnPaper();
    void longOverviewIsNeverCutAcrossPages();

private:
    // Opens the overview with files, as rotasi --rekap does, and waits for its rows.
    OverviewWindow& read(const QStringList& files);
    bool waitForRows() const;
    QTreeView& view() const;
    // The shown rows of a task, as "NAME | SENT | STEPS | VERDICT | FARTHEST".
    QStringList shownRows(int task) const;
    QStringList shownNames(int task) const;
    QModelIndex rowOf(int task, const QString& name) const;
    void clickHeader(int column) const;

    std::unique_ptr<Rotasi> window_;
    QStringList failures_;
};

void OverviewWindowTest::initTestCase()
{
    // The expected sentences are the English ones.
    installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
}

void OverviewWindowTest::init()
{
    window_ = std::make_unique<Rotasi>();
    failures_.clear();
    window_->setFailureReporter(
        [this](const QString& operation, const Failure&) { failures_ << operation; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void OverviewWindowTest::cleanup()
{
    window_.reset();
    installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
}

OverviewWindow& OverviewWindowTest::read(const QStringList& files)
{
    window_->showOverview(files);
    waitForRows();
    return *window_->overviewWindow();
}

bool OverviewWindowTest::waitForRows() const
{
    return QTest::qWaitFor(
        [this] { return !window_->overviewWindow()->isReading(); }, kLongestRead);
}

QTreeView& OverviewWindowTest::view() const
{
    return *window_->overviewWindow()->findChild<QTreeView*>(QStringLiteral("overview_table"));
}

QStringList OverviewWindowTest::shownRows(int task) const
{
    const QAbstractItemModel& model = *view().model();
    const QModelIndex heading = model.index(task, 0);
    QStringList rows;
    for (int row = 0; row < model.rowCount(heading); ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << model.index(row, column, heading).data().toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QStringList OverviewWindowTest::shownNames(int task) const
{
    QStringList names;
    for (const QString& row : shownRows(task))
        names << row.section(QStringLiteral(" | "), 0, 0);
    return names;
}

QModelIndex OverviewWindowTest::rowOf(int task, const QString& name) const
{
    const QAbstractItemModel& model = *view().model();
    const QModelIndex heading = model.index(task, 0);
    for (int row = 0; row < model.rowCount(heading); ++row) {
        if (model.index(row, 0, heading).data().toString() == name)
            return model.index(row, 0, heading);
    }
    return {};
}

void OverviewWindowTest::clickHeader(int column) const
{
    QHeaderView& header = *view().header();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
        QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
            header.height() / 2));
}

void OverviewWindowTest::madeOnlyWhenAsked()
{
    QVERIFY(!window_->overviewWindow());
    QVERIFY(!window_->findChild<OverviewWindow*>());
    window_->showOverview();
    QVERIFY(window_->overviewWindow()->isVisible());
    QCOMPARE(window_->overviewWindow()->windowTitle(), QStringLiteral("Class overview"));
    QCOMPARE(view().model()->rowCount(), 0);
}

void OverviewWindowTest::eachExportShowsTheCoresRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Indonesian phone") << "kelas_id.txt";
    QTest::newRow("English phone") << "class_en.txt";
    QTest::newRow("bracketed, with direction marks") << "kelas_ios.txt";
}

void OverviewWindowTest::eachExportShowsTheCoresRows()
{
    QFETCH(QString, file);
    const OverviewWindow& overview = read({ fixturePath(qPrintable(file)) });
    const ClassOverview core
        = classOverview(fixture(qPrintable(file)), window_->session(), overviewPatterns());
    const QAbstractItemModel& model = *view().model();
    QCOMPARE(model.rowCount(), int(core.tasks.size()));
    QVERIFY(overview.notes().isEmpty());
    for (std::size_t task = 0; task < core.tasks.size(); ++task) {
        const OverviewTask& expected = core.tasks[task];
        QVERIFY(model.index(int(task), 0)
                    .data()
                    .toString()
                    .endsWith(QString::fromStdString(expected.summary)));
        QStringList rows;
        for (const OverviewRow& row : expected.rows)
            rows << QString::fromStdString(row.name + " | " + row.latest.sent + " | "
                + std::to_string(row.latest.steps) + " | " + row.latest.verdict);
        QStringList shown;
        for (const QString& row : shownRows(int(task)))
            shown << row.section(QStringLiteral(" | "), 0, 3);
        QCOMPARE(shown, rows);
    }
    // By hand: the heading with its corners, and the farthest corner of Citra and of Eko,
    // whose link was refused.
    QCOMPARE(model.index(0, 0).data().toString(),
        QStringLiteral("Target A′(−840,\u00a0−1320), B′(−840,\u00a0−240), C′(−1920,\u00a0−240): 2 "
                       "of 5 reached it."));
    QCOMPARE(shownRows(0)[2].section(QStringLiteral(" | "), 4), QStringLiteral("3575"));
    QCOMPARE(shownRows(0)[4].section(QStringLiteral(" | "), 4), QString());
    QCOMPARE(shownNames(1), QStringList { "Fajar" });
}

void OverviewWindowTest::filesPasteAndDropAreRead()
{
    // Two files joined: the Indonesian export's first task and the English one's second.
    QTemporaryDir folder;
    const QByteArray id = QByteArray::fromStdString(fixture("kelas_id.txt"));
    const QString first = writeFile(folder, "a.txt", id.left(id.indexOf("14/12/26 10.45")));
    const QByteArray en = QByteArray::fromStdString(fixture("class_en.txt"));
    const QString second = writeFile(folder, "b.txt", en.mid(en.indexOf("12/14/26, 10:45")));
    read({ first, second });
    QCOMPARE(shownNames(0), kStudents);
    QCOMPARE(shownNames(1), QStringList { "Fajar" });

    OverviewWindow& overview = *window_->overviewWindow();
    const auto readBy = [&](const std::function<void()>& handOver) {
        overview.readText(QString());
        waitForRows();
        handOver();
        waitForRows();
        return shownNames(0);
    };
    QGuiApplication::clipboard()->setText(QString::fromStdString(fixture("class_en.txt")));
    QCOMPARE(readBy([&] {
        QTest::mouseClick(
            overview.findChild<QPushButton*>(QStringLiteral("overview_paste")), Qt::LeftButton);
    }),
        kStudents);
    QCOMPARE(
        readBy([&] { QTest::keyClick(&overview, Qt::Key_V, Qt::ControlModifier); }), kStudents);

    const auto drop = [&](QMimeData& dropped) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(&overview, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(&overview, &event);
    };
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(fixturePath("kelas_ios.txt")) });
    QCOMPARE(readBy([&] { drop(files); }), kStudents);
    QMimeData text;
    text.setText(QString::fromStdString(fixture("kelas_id.txt")));
    QCOMPARE(readBy([&] { drop(text); }), kStudents);
}

void OverviewWindowTest::filesAreReadBounded_data()
{
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("unopened");
    const QByteArray link = "?target=0,0,0,0,0,0";
    QTest::newRow("two files, joined by a line")
        << QList<QByteArray> { "a", "b" } << QByteArray("a\nb") << 0;
    QTest::newRow("UTF-16 with its mark") << QList<QByteArray> {
        QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(u"Ani: ?target=1"), 28)
    } << QByteArray("Ani: ?target=1") << 0;
    QTest::newRow("UTF-8 as it is") << QList<QByteArray> { "\xef\xbb\xbf"
                                                           "Ani \xe2\x80\x8e" }
                                    << QByteArray("\xef\xbb\xbf"
                                                  "Ani \xe2\x80\x8e")
                                    << 0;
    QByteArray large(qsizetype(kLargestChat) + 50, 'x');
    QTest::newRow("larger than the core reads")
        << QList<QByteArray> { large, link } << large.left(qsizetype(kLargestChat) + 1) << 0;
    QTest::newRow("gone, between two")
        << QList<QByteArray> { "a", kGone, "b" } << QByteArray("a\nb") << 1;
}

void OverviewWindowTest::filesAreReadBounded()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QByteArray, read);
    QFETCH(int, unopened);
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < files.size(); ++i) {
        const QString name = QStringLiteral("%1.txt").arg(i);
        paths << (files[i] == kGone ? folder.filePath(name) : writeFile(folder, name, files[i]));
    }
    const ChatInput input = chatFiles(paths);
    QCOMPARE(input.text.size(), std::size_t(read.size()));
    QVERIFY(input.text == read.toStdString());
    QCOMPARE(input.unopened.size(), unopened);
}

void OverviewWindowTest::columnsSort()
{
    read({ fixturePath("kelas_id.txt") });
    const int steps = 2;
    clickHeader(steps);
    // Equal numbers keep the order shown, the chat's; the second task's heading stays second.
    QCOMPARE(shownNames(0), QStringList({ "Eko", "Citra", "Ani", "Budi", "Dewi" }));
    QVERIFY(view().model()->index(1, 0).data().toString().contains("1320"));
    clickHeader(steps);
    QCOMPARE(shownNames(0), QStringList({ "Ani", "Budi", "Dewi", "Citra", "Eko" }));
    clickHeader(0);
    QCOMPARE(shownNames(0), QStringList({ "Ani", "Budi", "Citra", "Dewi", "Eko" }));
    clickHeader(0);
    QCOMPARE(shownNames(0), QStringList({ "Eko", "Dewi", "Citra", "Budi", "Ani" }));
    // The farthest corner as a number (0, 0, 1527, 3575), the refused link with none last;
    // equal ones keep the order shown before.
    clickHeader(4);
    QCOMPARE(shownNames(0), QStringList({ "Budi", "Ani", "Dewi", "Citra", "Eko" }));
    clickHeader(4);
    QCOMPARE(shownNames(0), QStringList({ "Eko", "Citra", "Dewi", "Budi", "Ani" }));
    // The verdict: reached first, then the nearest, the refused link last.
    clickHeader(3);
    QCOMPARE(shownNames(0), QStringList({ "Budi", "Ani", "Dewi", "Citra", "Eko" }));
}

void OverviewWindowTest::columnsShowTheirHeadersAndContents_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("stepsColumn");
    QTest::newRow("Indonesian") << "id"
                                << "kelas_id.txt"
                                << "Langkah";
    QTest::newRow("English") << "en"
                             << "class_en.txt"
                             << "Steps";
}

// Every column as wide as its header's text and its cells, in the interface's language,
// and the window wide enough for all of them; a second overview read widens it again.
void OverviewWindowTest::columnsShowTheirHeadersAndContents()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, stepsColumn);
    installTranslations(*QCoreApplication::instance(), language);
    OverviewWindow& overview = read({ fixturePath(qPrintable(file)) });
    QVERIFY(QTest::qWaitForWindowExposed(&overview));
    const QHeaderView& header = *view().header();
    QCOMPARE(
        header.model()->headerData(OverviewModel::Steps, Qt::Horizontal).toString(), stepsColumn);
    if (!screenHoldsColumns(overview, view(), header))
        QSKIP("The screen is too narrow for the columns; ctest runs this on one wide enough.");
    QTRY_COMPARE(columnsNotShownWhole(view(), header), QString());

    // One student more, with many more steps: their column, and the window, widen for them.
    QString longer = QString::fromStdString(fixture(qPrintable(file)));
    longer
        += QStringLiteral("\nZahra: ?target=-840,-1320,-840,-240,-1920,-240&nama=Zahra&langkah=");
    for (int step = 1; step <= 6; ++step)
        longer += QStringLiteral("translasi:%1.25,-%1.5;").arg(step);
    longer += QStringLiteral("rotasi:90\n");
    const int before = overview.width();
    overview.readText(longer);
    waitForRows();
    QTRY_COMPARE(columnsNotShownWhole(view(), header), QString());
    QVERIFY(overview.width() > before);
}

// On a screen narrower than the overview's columns, the window takes the screen's whole
// width and no more.
void OverviewWindowTest::overviewIsCappedAtTheScreen()
{
    OverviewWindow& overview = read({ fixturePath("kelas_id.txt") });
    QVERIFY(QTest::qWaitForWindowExposed(&overview));
    const QRect room = overview.screen()->availableGeometry();
    if (columnsWidth(view(), *view().header()) <= room.width())
        QSKIP("The screen has room for every column; overview_window_test.small_screen runs this.");
    QTRY_COMPARE(overview.frameGeometry().width(), room.width());
    QVERIFY(overview.frameGeometry().left() >= room.left());
}

void OverviewWindowTest::rowUnfoldsItsStepsAndEarlierTries()
{
    read({ fixturePath("kelas_id.txt") });
    const QModelIndex budi = rowOf(0, QStringLiteral("Budi"));
    QVERIFY(!view().isExpanded(budi));
    view().expand(budi);
    const QAbstractItemModel& model = *view().model();
    QStringList lines;
    for (int line = 0; line < model.rowCount(budi); ++line) {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << model.index(line, column, budi).data().toString();
        lines << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(lines,
        QStringList({ "|||||1. Reflection in the X axis", "|||||2. Reflection in the Y axis",
            "Earlier tries: 1|||||",
            "|2026-12-14 10:33|1|Not yet: the farthest corner is 2736 twips from its "
            "place.|2736|R[O,\u00a090°]" }));
    // The lines under a student keep their order whatever the sort.
    clickHeader(2);
    clickHeader(2);
    QCOMPARE(model.index(0, 5, rowOf(0, QStringLiteral("Budi"))).data().toString(),
        QStringLiteral("1. Reflection in the X axis"));
}

void OverviewWindowTest::rowOpensTheReplay()
{
    // The teacher's own steps before: the replay starts anew all the same.
    WindowDriver driver(*window_);
    driver.type(QStringLiteral("trx"), QStringLiteral("2 px"));
    driver.click(QStringLiteral("cmd_translasi"));
    const auto* hint = window_->findChild<HintBubble*>(HintBubble::nameFor(QStringLiteral("trx")));
    QVERIFY(hint && hint->isVisible());
    read({ fixturePath("kelas_id.txt") });
    QTreeView& table = view();
    const QModelIndex dewi = rowOf(0, QStringLiteral("Dewi"));
    table.scrollTo(dewi);
    // A double click as a mouse gives it: a click, then the second press.
    const QPoint at = table.visualRect(dewi).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(window_->record().stepsTaken(), 2u);
    QCOMPARE(window_->verdictLine(),
        QStringLiteral("On the outline, but with the corners swapped: A is on C′, C is on A′."));
    QVERIFY(window_->stepLog() && window_->stepLog()->isVisible());
    QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("trx"))->text(), QString());
    QVERIFY(!hint->isVisible());
    // As a new window opening the link draws it.
    Rotasi opened;
    opened.openLink(dewi.data(OverviewModel::LinkRole).toString());
    QCOMPARE(window_->session().taskQuery(true), opened.session().taskQuery(true));
    QCOMPARE(window_->grab().toImage(), opened.grab().toImage());

    // Budi's earlier try, from the keyboard.
    const QModelIndex budi = rowOf(0, QStringLiteral("Budi"));
    table.expand(budi);
    table.setCurrentIndex(table.model()->index(3, 0, budi));
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(window_->record().stepsTaken(), 1u);
    QCOMPARE(window_->verdictLine(),
        QStringLiteral("Not yet: the farthest corner is 2736 twips from its place."));
    QVERIFY(failures_.isEmpty());
}

void OverviewWindowTest::hostileInputShowsWhatWasLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes"); // written to a file, unless a path is given
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("names");
    const QString noLinks = QStringLiteral("No link to a task or to steps was found in it.");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
        16) << QString() << QStringList { "This is not a text file, so nothing was read from it." }
                            << QStringList();
    QByteArray large = "?target=0,0,0,0,0,0&langkah=resset\n";
    large += QByteArray(qsizetype(kLargestChat), 'x');
    QTest::newRow("20 MB")
        << large << QString()
        << QStringList { "The text is longer than 20 MB: only its first 20 MB were read." }
        << QStringList { "—" };
    QTest::newRow("no link") << QByteArray("Bu, tautannya mana?") << QString()
                             << QStringList { noLinks } << QStringList();
    QTest::newRow("not there") << QByteArray() << QStringLiteral("/no/such/kelas.txt")
                               << QStringList { "kelas.txt could not be opened.", noLinks }
                               << QStringList();
    QTest::newRow("a device, never read to its end")
        << QByteArray() << QStringLiteral("/dev/zero")
        << QStringList { "zero could not be opened.", noLinks } << QStringList();
    QTest::newRow("markup, direction marks and controls in names")
        << QByteArray("?target=0,0,0,0,0,0&langkah=resset&nama=%3Cb%3EAni%3C%2Fb%3E%E2%80%AE\n"
                      "14/12/26 10.31 - <img src=x onerror=alert(1)>\x1b[31m\xe2\x80\xae: "
                      "?target=0,0,0,0,0,0&langkah=resset\n")
        << QString() << QStringList()
        << QStringList { "<b>Ani</b>", "<img src=x onerror=alert(1)>[31m" };
}

void OverviewWindowTest::hostileInputShowsWhatWasLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    if (path.isEmpty()) path = writeFile(folder, "kelas.txt", bytes);
    window_->showOverview({ path });
    OverviewWindow& overview = *window_->overviewWindow();
    // Read on a thread of its own: the window is back at once, saying it is reading.
    QVERIFY(overview.isReading());
    const auto* said = overview.findChild<QLabel*>(QStringLiteral("overview_notes"));
    QCOMPARE(said->text(), QStringLiteral("Reading…"));
    QVERIFY(waitForRows());
    QCOMPARE(overview.notes(), notes);
    QCOMPARE(said->text(), notes.join(QLatin1Char('\n')));
    QCOMPARE(said->isVisibleTo(&overview), !notes.isEmpty());
    // Names and notes as text, never as markup.
    QCOMPARE(said->textFormat(), Qt::PlainText);
    QCOMPARE(view().model()->rowCount() > 0 ? shownNames(0) : QStringList(), names);
}

// Links to a host that listens on this machine: reading them, unfolding a row, opening its
// replay and writing the PDF never connect to it.
void OverviewWindowTest::nothingIsFetched()
{
    QTcpServer host;
    QVERIFY(host.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&host, &QTcpServer::newConnection, this, [&] { ++connections; });
    QString chat = QString::fromStdString(fixture("kelas_id.txt"));
    chat.replace(QStringLiteral("https://example.sch.id/rotasi/"),
        QStringLiteral("http://127.0.0.1:%1/").arg(host.serverPort()));
    window_->showOverview();
    OverviewWindow& overview = *window_->overviewWindow();
    overview.readText(chat);
    QVERIFY(waitForRows());
    QCOMPARE(shownNames(0), kStudents);
    const QModelIndex ani = rowOf(0, QStringLiteral("Ani"));
    view().expand(ani);
    view().setCurrentIndex(ani);
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Return);
    QCOMPARE(window_->verdictLine(), QStringLiteral("Reached in 2 steps."));
    QTemporaryDir folder;
    QVERIFY(overview.writePdf(folder.filePath(QStringLiteral("kelas.pdf"))));
    // Whatever was sent has had time to arrive.
    QTest::qWait(200);
    QVERIFY(!host.hasPendingConnections());
    QCOMPARE(connections, 0);
}

void OverviewWindowTest::overviewOnPaper()
{
    OverviewWindow& overview = read({ fixturePath("kelas_id.txt") });
    // The paper follows the sort shown: by name, Z to A.
    clickHeader(0);
    clickHeader(0);
    const QString pdf = QStringLiteral("print_overview.pdf");
    QVERIFY(overview.writePdf(pdf));
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QString& text = pages.front();
    QVERIFY(text.contains(QStringLiteral("Class overview")));
    QVERIFY(text.contains(QStringLiteral("2 of 5 reached it.")));
    QVERIFY(text.contains(QStringLiteral("Farthest")));
    // A row a line, in the order shown, each with its steps and the start of its verdict.
    qsizetype at = 0;
    for (const auto& [name, steps, verdict] :
        { std::tuple { "Eko", "0", "The task in this link" }, { "Dewi", "2", "On the outline" },
            { "Citra", "1", "Not yet:" }, { "Budi", "2", "Reached in 2" },
            { "Ani", "2", "Reached in 2" }, { "Fajar", "1", "Reached in 1 step." } }) {
        const QRegularExpression row(QStringLiteral("\\n\\s*%1\\s.*\\s%2\\s+%3")
                                         .arg(QLatin1String(name), QLatin1String(steps),
                                             QRegularExpression::escape(QLatin1String(verdict))));
        const QRegularExpressionMatch found = row.match(text, at);
        QVERIFY2(found.hasMatch(),
            qPrintable(
                QStringLiteral("%1 after %2 in:\n%3").arg(QLatin1String(name)).arg(at).arg(text)));
        at = found.capturedEnd();
    }
    QVERIFY(text.contains(QStringLiteral("Earlier tries: 1")));
    // A file that cannot be written is said to have failed.
    QVERIFY(!overview.writePdf(QStringLiteral("/no/such/folder/kelas.pdf")));
}

// 300 students in one task: many pages, each starting with the table's header, every row
// whole on one page.
void OverviewWindowTest::longOverviewIsNeverCutAcrossPages()
{
    QString chat;
    for (int i = 1; i <= 300; ++i)
        chat += QStringLiteral("?target=0,0,0,0,0,0&langkah=resset&nama=Siswa%20%1\n")
                    .arg(i, 3, 10, QLatin1Char('0'));
    window_->showOverview();
    OverviewWindow& overview = *window_->overviewWindow();
    overview.readText(chat);
    QVERIFY(waitForRows());
    const QString pdf = QStringLiteral("print_overview_long.pdf");
    QVERIFY(overview.writePdf(pdf));
    const QStringList pages = pdfPages(pdf);
    QVERIFY(pages.size() > 3);
    int rows = 0;
    for (const QString& page : pages) {
        QVERIFY(page.contains(QStringLiteral("Farthest")));
        // The verdict wraps to a second line: both lines of each row on the same page.
        const int names = int(page.count(QStringLiteral("Siswa ")));
        QCOMPARE(int(page.count(QStringLiteral("Not yet:"))), names);
        QCOMPARE(int(page.count(QStringLiteral("its place."))), names);
        rows += names;
    }
    QCOMPARE(rows, 300);
    for (int i = 1; i <= 300; ++i)
        QCOMPARE(
            pages.join(QString()).count(QStringLiteral("Siswa %1").arg(i, 3, 10, QLatin1Char('0'))),
            1);
}

QTEST_MAIN(OverviewWindowTest)
#include "overview_window_test.moc"
