// The second panel, "More transformations", on the desktop: a window of its own made only
// when asked for, laid out from the core's table; its clicks as the core makes them, its
// failures, the guide a step leaves on the drawing, and the log set as the textbook
// prints it.

#include "driver/replay_session.h"
#include "driver/window_driver.h"
#include "form/design.h"
#include "form/more_design.h"
#include "record/log_text.h"
#include "runtime/failure.h"
#include "session/session.h"
#include "transforms/panel_values.h"
#include "ui/log/step_log.h"
#include "ui/log/step_model.h"
#include "ui/log/typeset.h"
#include "ui/log/typeset_line.h"
#include "ui/messages.h"
#include "ui/more/more_panel.h"
#include "ui/more/more_texts.h"
#include "ui/rotasi.h"
#include "ui/scene_view.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <sstream>

using namespace rotasi;

namespace {

using BoxTexts = QList<QPair<QString, QString>>;

struct Recorded {
    QString operation;
    FailureKind kind;
    QString box;
    QString message;
};

const Control& moreControl(const QString& name)
{
    for (const Control& control : morePanelControls()) {
        if (name == QLatin1String(control.name)) return control;
    }
    qFatal("no control named %s on the second panel", qPrintable(name));
}

bool isGuideColour(QColor colour)
{
    return colour == QColor(kGuideColour.red, kGuideColour.green, kGuideColour.blue);
}

// The steps along a segment of the frame, in logical pixels, with a pixel of the guide's
// colour at most one pixel to either side: a rasterised line may stand a pixel off.
int guidePixelsAlong(const QImage& frame, QPoint from, QPoint to)
{
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int found = 0;
    for (int i = 0; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / std::max(1, steps);
        bool near = false;
        for (const int dx : { -1, 0, 1 })
            near = near || isGuideColour(frame.pixelColor(at + QPoint(dx, 0)));
        if (near) ++found;
    }
    return found;
}

// The pixels of the guide's colour at most `reach` pixels from a point, each way.
int guidePixelsAround(const QImage& frame, QPoint centre, int reach)
{
    int found = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            found += isGuideColour(frame.pixelColor(x, y)) ? 1 : 0;
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(BoxTexts)

class MorePanelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelIsMadeOnlyWhenAsked_data();
    void panelIsMadeOnlyWhenAsked();
    void controlsStandAsTheTableSays_data();
    void controlsStandAsTheTableSays();
    void tabOrderFollowsTheTable();
    void clickMovesAsTheCore_data();
    void clickMovesAsTheCore();
    void failingClickNamesItsCauseAndChangesNothing_data();
    void failingClickNamesItsCauseAndChangesNothing();
    void failureShowsAMessageBox();
    void hintStandsBesideASecondPanelBox();
    void guideShowsUntilTheNextStepOrUndo();
    void logSetsMatricesAndTrueMinus();
    void typesetBreaksOnlyBetweenPoints();

private:
    void type(const QString& box, const QString& text) { WindowDriver(*window_).type(box, text); }
    void click(const QString& button) { WindowDriver(*window_).click(button); }
    QImage frame() const { return window_->grab().toImage(); }
    const SceneView& view() const { return *window_->findChild<const SceneView*>("scene"); }

    std::unique_ptr<Rotasi> window_;
    std::optional<Recorded> failure_;
};

void MorePanelTest::init()
{
    window_ = std::make_unique<Rotasi>();
    failure_.reset();
    window_->setFailureReporter([this](const QString& operation, const Failure& failure) {
        failure_ = Recorded { operation, failure.kind(), QString::fromStdString(failure.box()),
            failureText(window_->session(), operation, failure) };
    });
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MorePanelTest::cleanup()
{
    window_.reset();
}

// F3 from a control that does not take it, or the drawing's menu; either way one panel,
// made then and not before.
void MorePanelTest::panelIsMadeOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("F3") << false;
    QTest::newRow("drawing menu") << true;
}

void MorePanelTest::panelIsMadeOnlyWhenAsked()
{
    QFETCH(bool, byMenu);
    QVERIFY(!window_->morePanel());
    QVERIFY(!window_->findChild<MorePanel*>());
    QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("cmd_matriks")));

    const auto ask = [&] {
        if (!byMenu) {
            QWidget* button = window_->findChild<QWidget*>(QStringLiteral("cmd_skala"));
            button->setFocus();
            QTest::keyClick(button, Qt::Key_F3);
            return;
        }
        QTimer::singleShot(0, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                if (action->text() == moreText("title")) action->trigger();
            }
            menu->close();
        });
        QWidget* picture = window_->findChild<QWidget*>(QStringLiteral("Image1"));
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(300, 300), picture->mapToGlobal(QPoint(300, 300)));
        QApplication::sendEvent(picture, &event);
    };
    ask();
    MorePanel* panel = window_->morePanel();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(panel->isWindow());
    QCOMPARE(panel->windowTitle(), moreText("title"));
    QCOMPARE(panel->size(),
        QSize(kMorePanelSize.width / kTwipsPerPixel, kMorePanelSize.height / kTwipsPerPixel));
    ask();
    QCOMPARE(window_->findChildren<MorePanel*>().size(), 1);
    QCOMPARE(window_->morePanel(), panel);
}

// Every control where the core's table places it, with its caption (a box's placeholder)
// in the user's language.
void MorePanelTest::controlsStandAsTheTableSays_data()
{
    QTest::addColumn<QString>("name");
    for (const Control& control : morePanelControls())
        QTest::newRow(control.name) << QString::fromLatin1(control.name);
}

void MorePanelTest::controlsStandAsTheTableSays()
{
    QFETCH(QString, name);
    window_->showMorePanel();
    const Control& control = moreControl(name);
    const QWidget* widget = window_->morePanel()->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), twipsRect(control.place));
    QVERIFY(!moreText(control.name).isEmpty());
    if (control.box) {
        const auto* box = qobject_cast<const QLineEdit*>(widget);
        QVERIFY(box);
        QCOMPARE(box->placeholderText(), moreText(control.name));
        QCOMPARE(box->accessibleName(), moreText(control.name));
    } else {
        const auto* button = qobject_cast<const QPushButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), moreText(control.name));
        QVERIFY(button->autoDefault());
    }
}

// The focus chain is the table's order, a ring, and Tab walks it from the first control,
// which has the focus when the panel opens.
void MorePanelTest::tabOrderFollowsTheTable()
{
    QStringList order;
    for (const Control& control : morePanelControls())
        order << QString::fromLatin1(control.name);
    order << order.front();

    window_->showMorePanel();
    MorePanel* panel = window_->morePanel();
    // A window of the main one counts as active while the main one is: wait for the panel
    // itself.
    QTRY_COMPARE(QApplication::activeWindow(), panel);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// Each button typed and clicked as a person would leaves the triangle, the record and the
// guide as the core's Session does for the same boxes.
void MorePanelTest::clickMovesAsTheCore_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<BoxTexts>("boxes");
    QTest::newRow("y = x") << "cmd_cermin_yx" << BoxTexts {};
    QTest::newRow("y = -x") << "cmd_cermin_ymx" << BoxTexts {};
    QTest::newRow("x = h") << "cmd_cermin_x" << BoxTexts { { "txt_h", "-600" } };
    QTest::newRow("y = k") << "cmd_cermin_y" << BoxTexts { { "txt_k", "2.5e2" } };
    QTest::newRow("point") << "cmd_cermin_p"
                           << BoxTexts { { "txt_pa", "-1200" }, { "txt_pb", "600" } };
    QTest::newRow("rotation about P")
        << "cmd_rotasi_p"
        << BoxTexts { { "txt_pa", "840" }, { "txt_pb", "240" }, { "txt_sudut_p", "90" } };
    QTest::newRow("dilation about P")
        << "cmd_dilatasi"
        << BoxTexts { { "txt_pa", "840" }, { "txt_pb", "240" }, { "txt_faktor", "-1" } };
    QTest::newRow("matrix") << "cmd_matriks"
                            << BoxTexts { { "txt_ma", "1" }, { "txt_mb", "0.5" }, { "txt_mc", "0" },
                                   { "txt_md", "-2" }, { "txt_me", "100" }, { "txt_mf", "-50" } };
    QTest::newRow("inverse") << "cmd_balikan"
                             << BoxTexts { { "txt_ma", "2" }, { "txt_mb", "1" }, { "txt_mc", "1" },
                                    { "txt_md", "1" }, { "txt_me", "30" }, { "txt_mf", "0" } };
    QTest::newRow("start triangle")
        << "cmd_awal"
        << BoxTexts { { "txt_ax", "0" }, { "txt_ay", "0" }, { "txt_bx", "1200" },
               { "txt_by", "-360" }, { "txt_cx", "-600" }, { "txt_cy", "900" } };
}

void MorePanelTest::clickMovesAsTheCore()
{
    QFETCH(QString, button);
    QFETCH(BoxTexts, boxes);
    // A step first, so that a start triangle has a record to begin anew.
    type(QStringLiteral("trx"), QStringLiteral("3"));
    click(QStringLiteral("cmd_translasi"));

    Session expected;
    PanelValues panel;
    panel.setText(Box::trx, "3");
    QVERIFY(!expected.click(Command::Translasi, panel));
    for (const auto& [box, text] : boxes) {
        type(box, text);
        panel.setText(*moreControl(box).box, text.toStdString());
    }
    QVERIFY(!expected.click(*moreControl(button).command, panel));
    const Line before = window_->scene().line(3);
    click(button);

    QVERIFY2(!failure_, qPrintable(failure_ ? failure_->message : QString()));
    for (int number = 1; number <= 5; ++number) {
        const Line& line = window_->scene().line(number);
        const Line& wanted = expected.scene().line(number);
        QCOMPARE(line.x1, wanted.x1);
        QCOMPARE(line.y1, wanted.y1);
        QCOMPARE(line.x2, wanted.x2);
        QCOMPARE(line.y2, wanted.y2);
    }
    QVERIFY(window_->scene().line(3).x1 != before.x1 || window_->scene().line(3).y1 != before.y1);
    QCOMPARE(window_->record().size(), expected.record().size());
    const std::size_t last = expected.record().size();
    QCOMPARE(window_->session().stepRow(last).operation, expected.stepRow(last).operation);
    QCOMPARE(window_->session().compositionLine(), expected.compositionLine());
    QCOMPARE(view().guide().has_value(), expected.guide().has_value());
    if (const std::optional<Guide> wanted = expected.guide()) {
        const Guide& shown = *view().guide();
        QCOMPARE(shown.line.has_value(), wanted->line.has_value());
        QCOMPARE(shown.centre.has_value(), wanted->centre.has_value());
        if (wanted->line) {
            QCOMPARE(shown.line->x1, wanted->line->x1);
            QCOMPARE(shown.line->y1, wanted->line->y1);
            QCOMPARE(shown.line->x2, wanted->line->x2);
            QCOMPARE(shown.line->y2, wanted->line->y2);
        }
        if (wanted->centre) {
            QCOMPARE(shown.centre->x, wanted->centre->x);
            QCOMPARE(shown.centre->y, wanted->centre->y);
        }
    }
    // The screen reader hears the corners, as after a designed click.
    QCOMPARE(window_->findChild<QWidget*>(QStringLiteral("scene"))->accessibleDescription(),
        view().triangleDescription());
}

// A number that cannot be used, or a matrix with no inverse: the message names the
// button, the box by its placeholder (none for a singular matrix) and the cause, and the
// triangle, the record and the guide stay as they were.
void MorePanelTest::failingClickNamesItsCauseAndChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<BoxTexts>("boxes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("box");
    QTest::newRow("line too far") << "cmd_cermin_x" << BoxTexts { { "txt_h", "1e39" } }
                                  << int(FailureKind::Overflow) << "txt_h";
    QTest::newRow("factor too large")
        << "cmd_dilatasi"
        << BoxTexts { { "txt_pa", "0" }, { "txt_pb", "0" }, { "txt_faktor", "1e36" } }
        << int(FailureKind::Overflow) << "txt_faktor";
    QTest::newRow("singular inverse")
        << "cmd_balikan"
        << BoxTexts { { "txt_ma", "1" }, { "txt_mb", "2" }, { "txt_mc", "2" }, { "txt_md", "4" } }
        << int(FailureKind::Singular) << "";
}

void MorePanelTest::failingClickNamesItsCauseAndChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(BoxTexts, boxes);
    QFETCH(int, kind);
    QFETCH(QString, box);
    // A guide on the drawing, which the failure leaves there.
    type(QStringLiteral("txt_pa"), QStringLiteral("-1200"));
    type(QStringLiteral("txt_pb"), QStringLiteral("600"));
    click(QStringLiteral("cmd_cermin_p"));
    QVERIFY(view().guide());
    const QString corners = view().triangleDescription();
    const std::size_t steps = window_->record().size();

    for (const auto& [name, text] : boxes)
        type(name, text);
    click(button);
    QVERIFY(failure_);
    const QString caption = moreText(button.toStdString());
    QCOMPARE(failure_->operation, caption);
    QCOMPARE(int(failure_->kind), kind);
    QCOMPARE(failure_->box, box);
    QVERIFY2(failure_->message.startsWith(caption), qPrintable(failure_->message));
    const QString cause = QString::fromStdString(
        window_->session().failureLine("", "", static_cast<FailureKind>(kind)));
    QVERIFY2(failure_->message.contains(cause.mid(cause.indexOf(QLatin1Char(':')) + 2)),
        qPrintable(failure_->message));
    if (!box.isEmpty()) {
        const QString quoted = QStringLiteral("\u201c%1\u201d").arg(moreText(box.toStdString()));
        QVERIFY2(failure_->message.contains(quoted), qPrintable(failure_->message));
    }
    QCOMPARE(view().triangleDescription(), corners);
    QCOMPARE(window_->record().size(), steps);
    QVERIFY(view().guide() && view().guide()->centre);
}

// Without a reporter of its own, the window shows the failure as a designed click's.
void MorePanelTest::failureShowsAMessageBox()
{
    Rotasi shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    WindowDriver driver(shown);
    for (const char* box : { "txt_ma", "txt_mb", "txt_mc", "txt_md" })
        driver.type(QString::fromLatin1(box), QStringLiteral("0"));
    QString title;
    QString text;
    const QWidget* over = nullptr;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        over = box->parentWidget();
        box->accept();
    });
    driver.click(QStringLiteral("cmd_balikan"));
    const QString caption = moreText("cmd_balikan");
    QCOMPARE(title, failureTitle(caption));
    QCOMPARE(text, failureText(shown.session(), caption, Failure(FailureKind::Singular, "")));
    QCOMPARE(over, shown.morePanel());
    QCOMPARE(shown.record().size(), 0u);
}

// The hint bubble says how a second-panel box was read, beside that box on its panel.
void MorePanelTest::hintStandsBesideASecondPanelBox()
{
    type(QStringLiteral("txt_k"), QStringLiteral("1,5"));
    click(QStringLiteral("cmd_cermin_y"));
    const auto* bubble = window_->findChild<const QLabel*>(QStringLiteral("hint_txt_k"));
    QVERIFY(bubble);
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->parentWidget(), window_->morePanel());
    QCOMPARE(bubble->text(), QString::fromStdString(window_->session().boxHint("1,5")));
    const QRect box = window_->morePanel()->findChild<QWidget*>("txt_k")->geometry();
    QVERIFY(bubble->geometry().top() > box.bottom() || bubble->geometry().bottom() < box.top());
}

// The mirror line y = x runs dashed through the origin across the drawing; a centre shows
// as a ring; the next designed step, or an undo, takes either away.
void MorePanelTest::guideShowsUntilTheNextStepOrUndo()
{
    // The origin is at pixel (240, 184): y = x runs up and right from it at 45 degrees.
    const auto onLine
        = [this] { return guidePixelsAlong(frame(), QPoint(20, 404), QPoint(400, 24)); };
    QCOMPARE(onLine(), 0);
    click(QStringLiteral("cmd_cermin_yx"));
    QVERIFY(view().guide() && view().guide()->line);
    const int dashed = onLine();
    // Dashes and gaps: about 6 of every 10 pixels, nowhere near all of them.
    QVERIFY2(dashed > 150 && dashed < 300, qPrintable(QString::number(dashed)));
    window_->undo();
    QVERIFY(!view().guide());
    QCOMPARE(onLine(), 0);
    window_->redo();
    QVERIFY(!view().guide());

    // P(-1200, 600) is pixel (160, 144): a ring about it, open in the middle, no wider than
    // its radius and a pixel.
    type(QStringLiteral("txt_pa"), QStringLiteral("-1200"));
    type(QStringLiteral("txt_pb"), QStringLiteral("600"));
    click(QStringLiteral("cmd_cermin_p"));
    const QPoint centre(160, 144);
    const QImage image = frame();
    const int ring = guidePixelsAround(image, centre, kCentreMarkPixels + 1);
    QVERIFY2(ring >= 4 * kCentreMarkPixels, qPrintable(QString::number(ring)));
    QCOMPARE(guidePixelsAround(image, centre, kCentreMarkPixels - 2), 0);
    QCOMPARE(guidePixelsAround(image, centre, kCentreMarkPixels + 3), ring);
    type(QStringLiteral("trx"), QStringLiteral("1"));
    click(QStringLiteral("cmd_translasi"));
    QVERIFY(!view().guide());
    QCOMPARE(guidePixelsAround(frame(), centre, kCentreMarkPixels + 3), 0);
}

// A matrix cell shows a 2 x 2 array in brackets, in a row tall enough for it, and its
// minus signs true ones; the driver's text form stays ASCII.
void MorePanelTest::logSetsMatricesAndTrueMinus()
{
    type(QStringLiteral("txt_ma"), QStringLiteral("0"));
    type(QStringLiteral("txt_mb"), QStringLiteral("-1"));
    type(QStringLiteral("txt_mc"), QStringLiteral("1"));
    type(QStringLiteral("txt_md"), QStringLiteral("0"));
    click(QStringLiteral("cmd_matriks"));
    window_->showSteps();
    auto* table = window_->stepLog()->findChild<QTableView*>(QStringLiteral("steps_table"));
    QVERIFY(QTest::qWaitForWindowExposed(window_->stepLog()));
    const QModelIndex map = table->model()->index(1, int(StepColumn::Map));
    const QModelIndex corner = table->model()->index(1, int(StepColumn::CornerA));
    const QString text = map.data().toString();
    QCOMPARE(text, QStringLiteral("[0 -1; 1 0]"));
    const QString shown = map.data(StepModel::ShownRole).toString();
    QVERIFY2(shown.contains(QChar(0x2212)) && !shown.contains(QLatin1Char('-')), qPrintable(shown));
    QCOMPARE(QString::fromStdString(plainText(shown.toStdString())), text);
    QCOMPARE(
        corner.data(StepModel::ShownRole).toString(), QStringLiteral("(\u22121320,\u00A0840)"));

    // Set as two rows of entries: the cell is at least two lines of text tall, and so is
    // its row; a cell of text alone is one line.
    QStyleOptionViewItem option;
    option.font = table->font();
    const int line = QFontMetrics(table->font()).height();
    const QSize matrix = table->itemDelegate()->sizeHint(option, map);
    QVERIFY2(matrix.height() >= 2 * line, qPrintable(QString::number(matrix.height())));
    QVERIFY(table->itemDelegate()->sizeHint(option, corner).height() < 2 * line);
    QVERIFY(table->rowHeight(1) >= matrix.height());

    // The painted cell: ink on two rows of entries and a bracket's stroke as tall as both.
    const QRect cell = table->visualRect(map);
    const QImage image = table->viewport()->grab(cell).toImage();
    int inkTop = image.height();
    int inkBottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 100) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    QVERIFY2(inkBottom - inkTop + 1 > line * 3 / 2,
        qPrintable(QStringLiteral("%1 to %2").arg(inkTop).arg(inkBottom)));

    // The composition below the table, set alike; its text form as the core writes it.
    const auto* composition
        = window_->stepLog()->findChild<const TypesetLine*>(QStringLiteral("steps_composition"));
    QCOMPARE(composition->text(), QString::fromStdString(window_->session().compositionLine()));
    QVERIFY(composition->shownText().contains(QChar(0x2212)));
    QVERIFY(composition->height() >= Typeset::matrixHeight(composition->font()));

    std::ostringstream out;
    ReplaySession(*window_, out).run(QStringLiteral("steps"));
    const std::string printed = out.str();
    // As the core writes it: hyphens and plain blanks, no true minus or no-break space.
    for (const char* shownOnly : { "\u2212", "\u00A0" })
        QVERIFY2(printed.find(shownOnly) == std::string::npos, printed.c_str());
    QVERIFY2(printed.find("| [0 -1; 1 0] |") != std::string::npos, printed.c_str());
}

// Lines break between words and points, never inside a point or a matrix.
void MorePanelTest::typesetBreaksOnlyBetweenPoints()
{
    const QFont font = QApplication::font();
    const qreal line = QFontMetricsF(font).height();
    const Typeset one("(1040, -1420) (2120, 340)", font);
    const Typeset narrow("(1040, -1420) (2120, 340)", font, 10.0);
    QVERIFY(one.size().height() < 1.5 * line);
    QCOMPARE(narrow.size().height(), 2 * line);
    QVERIFY(narrow.size().width() < one.size().width());

    const Typeset matrix("M = [0.7071 -0.7071; 0.7071 0.7071], v = (0, 0).", font, 10.0);
    // "M", "=", the matrix and the comma after it, "v", "=", the point: six lines, the
    // matrix's as tall as two and a little more.
    QCOMPARE(matrix.size().height(), 5 * line + Typeset::matrixHeight(font));
}

QTEST_MAIN(MorePanelTest)
#include "more_panel_test.moc"
