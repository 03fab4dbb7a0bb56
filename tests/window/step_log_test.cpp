// The record on the desktop: undo and redo from the keyboard and the drawing's menu, the
// log of steps, a window of its own made only when asked for and wide enough for its
// columns within the screen, and the record on paper, read back from its PDF.

#include "column_fit.h"
#include "driver/window_driver.h"
#include "pdf_text.h"
#include "record/step_record.h"
#include "record/step_text.h"
#include "start_triangle.h"
#include "task/outline.h"
#include "ui/language.h"
#include "ui/log/step_log.h"
#include "ui/log/step_texts.h"
#include "ui/log/typeset_line.h"
#include "ui/more/more_texts.h"
#include "ui/overview/overview_texts.h"
#include "ui/rotasi.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace rotasi;

namespace {

// Three steps of the second panel, whose notation and matrices are the log's widest: a
// turn about a point, a matrix with a vector, a dilation about a point.
const QString kWideSteps = QStringLiteral("?target=0,0,0,0,0,0&langkah=rotasi:90@120,120;"
                                          "matriks:1.5,-2,0.25,3,-400,250;dilatasi:-2@120,-120");

// The log's rows as the window's session writes them.
std::vector<StepRow> sessionRows(const Rotasi& window)
{
    std::vector<StepRow> rows;
    for (std::size_t row = 0; row <= window.record().size(); ++row)
        rows.push_back(window.session().stepRow(row));
    return rows;
}

} // namespace

class StepLogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoKeysLeaveTextBoxesTheirOwn();
    void undoLeavesBoxesAndCaptionAndIsHeard();
    void logIsMadeOnlyWhenAskedAndStandsBeside();
    void logFollowsClicksUndoAndRedo();
    void fullLogDropsItsOldestRowAndKeepsItsWidths();
    void logShowsEveryColumnWhole_data();
    void logShowsEveryColumnWhole();
    void logIsCappedAtTheScreen();
    void drawingMenuOffersStepsMoreOverviewUndoRedo();
    void recordOnPaper();
    void longRecordIsNeverCutAcrossPages();

private:
    QString corners() const
    {
        return window_->findChild<QWidget*>(QStringLiteral("scene"))->accessibleDescription();
    }
    void type(const char* box, const char* text)
    {
        WindowDriver(*window_).type(QString::fromLatin1(box), QString::fromUtf8(text));
    }
    void click(const char* button) { WindowDriver(*window_).click(QString::fromLatin1(button)); }
    QWidget* control(const char* name) const
    {
        return window_->findChild<QWidget*>(QString::fromLatin1(name));
    }

    std::unique_ptr<Rotasi> window_;
};

void StepLogTest::init()
{
    window_ = std::make_unique<Rotasi>();
    window_->setFailureReporter([](const QString&, const Failure&) {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void StepLogTest::cleanup()
{
    window_.reset();
    // The other tests read the English sentences.
    installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
}

// Ctrl+Z in a text box undoes its typing; from a button it undoes the last step.
void StepLogTest::undoAndRedoKeysLeaveTextBoxesTheirOwn()
{
    const QString start = corners();
    type("trx", "2");
    click("cmd_translasi");
    const QString moved = corners();
    QVERIFY(moved != start);

    type("trx", "25");
    auto* trx = qobject_cast<QLineEdit*>(control("trx"));
    QTest::keyClick(trx, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(trx->text() != QStringLiteral("25"));
    QCOMPARE(corners(), moved);
    QCOMPARE(window_->record().size(), 1u);

    QWidget* button = control("cmd_translasi");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(corners(), start);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(corners(), moved);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(corners(), moved);
}

// Undo and redo change the triangle only: the boxes and the caption stay, and a screen
// reader hears the corners as after a click.
void StepLogTest::undoLeavesBoxesAndCaptionAndIsHeard()
{
    type("txt_sudut", "90");
    click("cmd_rotasi");
    WindowDriver(*window_).move(QPoint(10, 10));
    const QString caption = window_->windowTitle();
    QList<QString> heard;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::DescriptionChanged)
            event->object()->setProperty(
                "heard", event->accessibleInterface()->text(QAccessible::Description));
    });
    window_->undo();
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(corners(), QString::fromLatin1(kStartCorners));
    QCOMPARE(qobject_cast<QLineEdit*>(control("txt_sudut"))->text(), QStringLiteral("90"));
    QCOMPARE(window_->windowTitle(), caption);
    if (QAccessible::isActive())
        QCOMPARE(
            control("scene")->property("heard").toString(), QString::fromLatin1(kStartCorners));
}

void StepLogTest::logIsMadeOnlyWhenAskedAndStandsBeside()
{
    QVERIFY(!window_->stepLog());
    QVERIFY(!window_->findChild<StepLog*>());
    QWidget* button = control("cmd_skala");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_F2);
    StepLog* log = window_->stepLog();
    QVERIFY(log);
    QTRY_VERIFY(log->isVisible());
    QVERIFY(log->isWindow());
    QCOMPARE(log->windowTitle(), StepTexts::title());
    QVERIFY(log->frameGeometry().left() > window_->frameGeometry().left());
    // F2 again shows the same log.
    QTest::keyClick(button, Qt::Key_F2);
    QCOMPARE(window_->findChildren<StepLog*>().size(), 1);
}

void StepLogTest::logFollowsClicksUndoAndRedo()
{
    window_->showSteps();
    auto* table = window_->stepLog()->findChild<QTableView*>(QStringLiteral("steps_table"));
    auto* composition
        = window_->stepLog()->findChild<TypesetLine*>(QStringLiteral("steps_composition"));
    auto* undo = window_->stepLog()->findChild<QPushButton*>(QStringLiteral("steps_undo"));
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->columnCount(), 6);
    QVERIFY(!undo->isEnabled());

    type("trx", "2");
    type("try", "1");
    click("cmd_translasi");
    type("txt_sudut", "90");
    click("cmd_rotasi");
    QCOMPARE(model->rowCount(), 3);
    const std::vector<StepRow> rows = sessionRows(*window_);
    for (int row = 0; row < 3; ++row) {
        const StepRow& expected = rows[static_cast<std::size_t>(row)];
        QCOMPARE(
            model->index(row, 1).data().toString(), QString::fromStdString(expected.operation));
        QCOMPARE(
            model->index(row, 5).data().toString(), QString::fromStdString(expected.corners[2]));
    }
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("[1 0; 0 1] + (200, 100)"));
    QCOMPARE(model->index(2, 3).data().toString(), QStringLiteral("(-1420, 1040)"));
    QVERIFY(composition->text().contains(QStringLiteral("[0 -1; 1 0]")));
    QVERIFY(composition->text().contains(QStringLiteral("(-100, 200)")));

    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(composition->text().contains(QStringLiteral("(200, 100)")));
    window_->redo();
    QCOMPARE(model->rowCount(), 3);
    click("cmd_reset");
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(3, 5).data().toString(), QStringLiteral("(1920, 240)"));
}

// Past the 1,000 steps the record keeps, a click drops the oldest: the log's rows stay the
// record's, and each column is measured as a plain table view of the same size, scrolled
// as far, measures the same rows (its widest cell among them).
void StepLogTest::fullLogDropsItsOldestRowAndKeepsItsWidths()
{
    // The first step takes the triangle far away and the second brings it back: once the
    // first has dropped off, the start row holds the widest corners of all.
    type("trx", "123456");
    type("try", "-7890.5");
    click("cmd_translasi");
    type("trx", "-123456");
    type("try", "7890.5");
    click("cmd_translasi");
    type("txt_sudut", "30");
    while (window_->record().size() < StepRecord::kKeptSteps)
        click("cmd_rotasi");
    window_->showSteps();
    QTableView* table = window_->stepLog()->findChild<QTableView*>(QStringLiteral("steps_table"));
    QVERIFY(QTest::qWaitForWindowExposed(window_->stepLog()));
    QAbstractItemModel* model = table->model();

    // A child widget, so that it takes every size it is given at once. Its cells are
    // painted and measured by the log's own delegate, in rows as tall as the log's.
    QWidget holder;
    holder.resize(1000, 1000);
    QTableView plain(&holder);
    plain.setModel(model);
    plain.setItemDelegate(table->itemDelegate());
    plain.verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    plain.verticalHeader()->hide();
    // Its viewport is matched to the log's by size, whatever bars either shows.
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    plain.horizontalHeader()->setStretchLastSection(true);
    plain.resize(table->size());
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    const auto sameRowsAndWidths = [&] {
        const std::vector<StepRow> rows = sessionRows(*window_);
        QCOMPARE(model->rowCount(), int(rows.size()));
        for (const int row : { 0, 1, 2, model->rowCount() - 1 }) {
            const StepRow& expected = rows[std::size_t(row)];
            QCOMPARE(
                model->index(row, 0).data().toString(), QString::fromStdString(expected.number));
            QCOMPARE(
                model->index(row, 1).data().toString(), QString::fromStdString(expected.operation));
            QCOMPARE(model->index(row, 3).data().toString(),
                QString::fromStdString(expected.corners[0]));
        }
        // The log's table grows and shrinks with the composition's lines.
        plain.resize(plain.size() + table->viewport()->size() - plain.viewport()->size());
        QCOMPARE(plain.viewport()->size(), table->viewport()->size());
        QCoreApplication::processEvents();
        plain.scrollToBottom();
        QCOMPARE(plain.verticalScrollBar()->value(), table->verticalScrollBar()->value());
        // Through the base class, where the measure is public.
        const QAbstractItemView& log = *table;
        const QAbstractItemView& reference = plain;
        for (int column = 0; column < model->columnCount(); ++column)
            QCOMPARE(log.sizeHintForColumn(column), reference.sizeHintForColumn(column));
    };
    sameRowsAndWidths();
    if (QTest::currentTestFailed()) return;

    click("cmd_rotasi");
    QCOMPARE(window_->record().firstNumber(), 2u);
    sameRowsAndWidths();
    if (QTest::currentTestFailed()) return;
    // One row fewer: the start row is among the rows measured.
    window_->undo();
    sameRowsAndWidths();
}

void StepLogTest::logShowsEveryColumnWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stepColumn");
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("Indonesian, made for the steps") << "id"
                                                    << "Langkah" << false;
    QTest::newRow("Indonesian, shown before the steps") << "id"
                                                        << "Langkah" << true;
    QTest::newRow("English, made for the steps") << "en"
                                                 << "Step" << false;
    QTest::newRow("English, shown before the steps") << "en"
                                                     << "Step" << true;
}

// However the log comes to show the second panel's wide steps, in either language, it is
// wide enough for all of its columns: a log already shown widens for them.
void StepLogTest::logShowsEveryColumnWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, stepColumn);
    QFETCH(bool, shownFirst);
    installTranslations(*QCoreApplication::instance(), language);
    window_ = std::make_unique<Rotasi>();
    window_->setFailureReporter([](const QString&, const Failure&) {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int firstWidth = 0;
    if (shownFirst) {
        window_->showSteps();
        QVERIFY(QTest::qWaitForWindowExposed(window_->stepLog()));
        firstWidth = window_->stepLog()->width();
    }

    window_->openLink(kWideSteps);
    StepLog& log = *window_->stepLog();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    const auto& table = *log.findChild<QTableView*>(QStringLiteral("steps_table"));
    QCOMPARE(table.model()->rowCount(), 4);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), stepColumn);
    if (!screenHoldsColumns(log, table, *table.horizontalHeader()))
        QSKIP("The screen is too narrow for the columns; ctest runs this on one wide enough.");
    QTRY_COMPARE(columnsNotShownWhole(table, *table.horizontalHeader()), QString());
    if (shownFirst) QVERIFY(log.width() > firstWidth);
    const QRect room = log.screen()->availableGeometry();
    QVERIFY(log.frameGeometry().left() >= room.left());
    QVERIFY(log.frameGeometry().right() <= room.right());
}

// On a screen narrower than the table, the log takes the screen's whole width and no more.
void StepLogTest::logIsCappedAtTheScreen()
{
    window_->openLink(kWideSteps);
    StepLog& log = *window_->stepLog();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    const auto& table = *log.findChild<QTableView*>(QStringLiteral("steps_table"));
    const QRect room = log.screen()->availableGeometry();
    if (columnsWidth(table, *table.horizontalHeader()) <= room.width())
        QSKIP("The screen has room for the whole table; step_log_test.small_screen runs this.");
    QTRY_COMPARE(log.frameGeometry().width(), room.width());
    QCOMPARE(log.frameGeometry().left(), room.left());
}

void StepLogTest::drawingMenuOffersStepsMoreOverviewUndoRedo()
{
    type("trx", "1");
    click("cmd_translasi");
    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            seen << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        menu->close();
    });
    QWidget* picture = control("Image1");
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(300, 300), picture->mapToGlobal(QPoint(300, 300)));
    QApplication::sendEvent(picture, &event);
    QCOMPARE(seen,
        QStringList({ StepTexts::title(), moreText("title"), OverviewTexts::title(),
            StepTexts::undo(), StepTexts::redo() + QStringLiteral(" (off)") }));
}

// The name, the task, the drawing with its outline, the verdict, every row of the log and
// the composition.
void StepLogTest::recordOnPaper()
{
    window_->openLink(QStringLiteral("?target=-840,-1320,-840,-240,-1920,-240"));
    type("txt_sudut", "90");
    click("cmd_rotasi");
    type("trx", "-2");
    click("cmd_translasi");
    StepLog& log = *window_->stepLog();
    QTest::keyClicks(log.findChild<QLineEdit*>(QStringLiteral("steps_name")), "Ani <b>Putri</b>");
    const QString pdf = QStringLiteral("print_record.pdf");
    QVERIFY(log.writePdf(pdf));
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QString& text = pages.front();
    for (const char* line :
        { "Record of steps", "Name: Ani <b>Putri</b>", "Bring the green triangle onto the dashed",
            "Not yet: the farthest corner is 2618 twips from its place.", "Step", "Operation",
            "Matrix" }) {
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    }
    // Each row on its line, in order: its number, operation and corners.
    qsizetype at = 0;
    for (const char* row : { "0\\s+Start.*\\(840, 1320\\)\\s+\\(840, 240\\)\\s+\\(1920, 240\\)",
             "1\\s+R\\[O, 90°\\].*\\(−1320, 840\\)\\s+\\(−240, 840\\)\\s+\\(−240, 1920\\)",
             "2\\s+T\\(−200, 0\\).*\\(−1520, 840\\)\\s+\\(−440, 840\\)\\s+\\(−440, 1920\\)" }) {
        const QRegularExpressionMatch found
            = QRegularExpression(QStringLiteral("\\n\\s*") + QString::fromUtf8(row))
                  .match(text, at);
        QVERIFY2(
            found.hasMatch(), qPrintable(QString::fromUtf8(row) + QStringLiteral(" in:\n") + text));
        at = found.capturedEnd();
    }
    QVERIFY(text.indexOf(QStringLiteral("Composition"), at) > at);
    // The drawing, with the task's outline, on the first page.
    const QImage page = pdfFirstPage(pdf);
    QVERIFY(!page.isNull());
    int outline = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            outline += std::abs(c.red() - kOutlineColour.red) < 40 && c.green() < 60
                && std::abs(c.blue() - kOutlineColour.blue) < 40;
        }
    }
    QVERIFY2(outline > 50, qPrintable(QString::number(outline)));
}

// 80 steps: several pages, each with the table's header, every row whole on one page.
void StepLogTest::longRecordIsNeverCutAcrossPages()
{
    constexpr int kSteps = 80;
    for (int step = 1; step <= kSteps; ++step) {
        type("trx", QByteArray::number(step).constData());
        click("cmd_translasi");
    }
    window_->showSteps();
    const QString pdf = QStringLiteral("print_record_long.pdf");
    QVERIFY(window_->stepLog()->writePdf(pdf));
    const QStringList pages = pdfPages(pdf);
    QVERIFY(pages.size() > 2);
    int rows = 0;
    for (const QString& page : pages) {
        QVERIFY(page.contains(QStringLiteral("Operation")));
        // Step n moves by n hundred twips: its operation and its corner A′ on the same line.
        for (int step = 1; step <= kSteps; ++step) {
            const QString operation = QStringLiteral("T(%1, 0)").arg(step * 100);
            if (!page.contains(operation + QLatin1Char(' '))) continue;
            const QString corner = QStringLiteral("(%1, 1320)").arg(840 + 50 * step * (step + 1));
            QVERIFY2(QRegularExpression(
                         QStringLiteral("%1 .*%2").arg(QRegularExpression::escape(operation),
                             QRegularExpression::escape(corner)))
                         .match(page)
                         .hasMatch(),
                qPrintable(operation));
            ++rows;
        }
    }
    QCOMPARE(rows, kSteps);
}

QTEST_MAIN(StepLogTest)
#include "step_log_test.moc"
