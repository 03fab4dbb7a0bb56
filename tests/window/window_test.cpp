#include "driver/pointer.h"
#include "driver/window_driver.h"
#include "form/design.h"
#include "runtime/failure.h"
#include "start_triangle.h"
#include "ui/hint_bubble.h"
#include "ui/messages.h"
#include "ui/rotasi.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <memory>
#include <optional>

using namespace rotasi;

namespace {

struct Recorded {
    QString operation;
    FailureKind kind;
    QString box;
    QString message;
};

// What the window tells assistive technology, as a screen reader's bridge would hear it.
struct Announcement {
    QObject* object;
    QAccessible::Event type;
    QString text; // the name or description after the change
};
QList<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    QString text;
    if (accessible && event->type() == QAccessible::NameChanged)
        text = accessible->text(QAccessible::Name);
    if (accessible && event->type() == QAccessible::DescriptionChanged)
        text = accessible->text(QAccessible::Description);
    announcements.append({ event->object(), event->type(), text });
}

// Stands in for a screen reader's bridge: while it lives, accessibility is on and every
// event the window sends is recorded.
class Listening {
public:
    Listening()
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility())
        , previous_(QAccessible::installUpdateHandler(recordAnnouncement))
    {
        announcements.clear();
        if (platform_) platform_->setActive(true);
    }
    ~Listening()
    {
        if (platform_) platform_->setActive(false);
        QAccessible::installUpdateHandler(previous_);
    }
    bool works() const { return QAccessible::isActive(); }

private:
    QPlatformAccessibility* platform_;
    QAccessible::UpdateHandler previous_;
};

QList<Announcement> announced(QObject* object, QAccessible::Event type)
{
    QList<Announcement> found;
    for (const Announcement& announcement : announcements) {
        if (announcement.object == object && announcement.type == type) found << announcement;
    }
    return found;
}

// Every accessible below root, root included.
void collectAccessibles(QAccessibleInterface* root, QList<QAccessibleInterface*>& all)
{
    all << root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) collectAccessibles(child, all);
    }
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void controlGeometry_data();
    void controlGeometry();
    void tabOrderFollowsDesign();
    void controlsFollowTheDesignTable();
    void optionButtonsFormOneGroup();
    void framePaintsAxesAndTriangle();
    void framePaintsAxesAndTriangleAtDoubleScale();
    void triangleStacking();
    void screenShowsOnlyTheNewTriangle();
    void hugeAndOddSegmentsDraw();
    void resetAfterEditedScene();
    void readoutOverPicture_data();
    void readoutOverPicture();
    void readoutBetweenPixels_data();
    void readoutBetweenPixels();
    void readoutOverBareSurface();
    void readoutIgnoresControlsButNotSegments();
    void keyboardClicksFocusedButton();
    void failureIsReportedAndChangesNothing();
    void resizingMovesNothing();
    void textBoxesHaveNoLengthLimit();
    void decimalPointWhateverTheLocale();
    void everyControlIsDescribed();
    void everyAccessibleIsNamed();
    void triangleIsReadAsText();
    void windowNameFollowsCaption();
    void failureNamesTheBoxByItsPlaceholder();
    void placeholdersChangeNoValue();
    void focusFrameShowsFromTheStart();
    void hintSaysHowTheBoxWasRead_data();
    void hintSaysHowTheBoxWasRead();
    void hintGoesAtTheNextKeyInItsBox();
    void hintStandsAsDesigned_data();
    void hintStandsAsDesigned();
    void hintIsATooltipToAScreenReader();

private:
    template <typename T> T* control(const char* name) const
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control named %s", name);
        return found;
    }
    void type(const char* box, const QString& text);
    void click(const char* button);
    void moveTo(int xPixels, int yPixels);
    QImage frame() const { return window_->grab().toImage(); }

    std::unique_ptr<Rotasi> window_;
    std::optional<Recorded> failure_;
};

void WindowTest::init()
{
    window_ = std::make_unique<Rotasi>();
    failure_.reset();
    window_->setFailureReporter([this](const QString& operation, const Failure& failure) {
        failure_ = Recorded { operation, failure.kind(), QString::fromStdString(failure.box()),
            failureText(window_->session(), operation, failure) };
    });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::cleanup()
{
    // The next window opens where this one was, and a move to where the pointer already
    // is counts as no move at all: so the pointer leaves first.
    moveTo(-1000, -1000);
    window_.reset();
}

void WindowTest::type(const char* box, const QString& text)
{
    WindowDriver(*window_).type(QString::fromLatin1(box), text);
}

void WindowTest::click(const char* button)
{
    WindowDriver(*window_).click(QString::fromLatin1(button));
}

void WindowTest::moveTo(int xPixels, int yPixels)
{
    WindowDriver(*window_).move(QPoint(xPixels, yPixels));
}

static void expectDesignTriangle(const Scene& scene)
{
    for (int edge = 0; edge < 3; ++edge) {
        const Line& line = scene.line(edge + 3);
        const auto& [x1, y1, x2, y2] = kStartEdges[static_cast<std::size_t>(edge)];
        QCOMPARE(line.x1, x1);
        QCOMPARE(line.y1, y1);
        QCOMPARE(line.x2, x2);
        QCOMPARE(line.y2, y2);
    }
}

void WindowTest::startState()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("2760,3600"));
    QCOMPARE(window_->size(), QSize(735, 428));
    QCOMPARE(window_->focusWidget(), control<QWidget>("cmd_translasi"));
    for (const char* name : kBoxNames)
        QVERIFY2(control<QLineEdit>(name)->text().isEmpty(), name);
    QVERIFY(!control<QRadioButton>("Option1")->isChecked());
    QVERIFY(!control<QRadioButton>("Option2")->isChecked());
    for (const char* name : { "Label1", "Image1" })
        QCOMPARE(control<QWidget>(name)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(control<QPushButton>("cmd_reset")->text(), QStringLiteral("resset"));
    QCOMPARE(control<QPushButton>("cmd_shear")->text(), QStringLiteral("shear"));
    expectDesignTriangle(window_->scene());
}

// Every control where the core's design table places it, the picture at its designed size.
void WindowTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    for (const Control& control : designControls()) {
        const Place& place = control.place;
        QTest::newRow(control.name) << QString::fromLatin1(control.name)
                                    << QRect(place.left, place.top, place.width, place.height);
    }
    QTest::newRow("Image1") << QStringLiteral("Image1")
                            << QRect(0, 0, kBackgroundSize.width, kBackgroundSize.height);
}

void WindowTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QWidget* widget = window_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

// A control moved in the core's table moves on the window, and still clicks its command.
void WindowTest::controlsFollowTheDesignTable()
{
    std::vector<Control> controls(designControls().begin(), designControls().end());
    const auto skala = std::find_if(controls.begin(), controls.end(),
        [](const Control& control) { return control.name == std::string_view("cmd_skala"); });
    QVERIFY(skala != controls.end());
    skala->place.left -= 1200;
    skala->place.top += 2400;
    Rotasi moved(controls);
    moved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&moved));
    auto* button = moved.findChild<QPushButton*>(QStringLiteral("cmd_skala"));
    QCOMPARE(button->geometry(), twipsRect(8640, 3240, 975, 375));
    QCOMPARE(moved.findChild<QWidget*>(QStringLiteral("sx"))->geometry(),
        twipsRect(8280, 840, 615, 375));
    moved.findChild<QLineEdit*>(QStringLiteral("sx"))->setText(QStringLiteral("2"));
    moved.findChild<QLineEdit*>(QStringLiteral("sy"))->setText(QStringLiteral("1"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(moved.scene().line(4).x2, 3600.f + 2 * 1920.f);
}

// The focus chain is the design table's order, a ring; the Tab key takes the option group
// as one stop (its first option), the arrow keys move inside it.
void WindowTest::tabOrderFollowsDesign()
{
    QStringList order;
    QStringList tabStops;
    for (const Control& control : designControls()) {
        if (control.kind == ControlKind::Label) continue;
        order << QString::fromLatin1(control.name);
        if (control.kind != ControlKind::Option || control.option == Option::Option1)
            tabStops << QString::fromLatin1(control.name);
    }
    order << order.front();
    tabStops << tabStops.front();
    QCOMPARE(order.front(), QStringLiteral("cmd_translasi"));

    QWidget* widget = control<QWidget>(qPrintable(order[0]));
    for (qsizetype i = 1; i < order.size(); ++i) {
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus);
        QCOMPARE(widget->objectName(), order[i]);
    }

    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    for (qsizetype i = 1; i < tabStops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), tabStops[i]);
    }
}

void WindowTest::optionButtonsFormOneGroup()
{
    auto* option1 = control<QRadioButton>("Option1");
    auto* option2 = control<QRadioButton>("Option2");
    click("Option2");
    QVERIFY(option2->isChecked() && !option1->isChecked());
    click("Option1");
    QVERIFY(option1->isChecked() && !option2->isChecked());
    QCOMPARE(window_->windowTitle(), QStringLiteral("2760,3600"));
    expectDesignTriangle(window_->scene());
}

static bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
static bool isGreen(QColor c)
{
    return c.green() > 150 && c.red() < 60 && c.blue() < 60;
}

void WindowTest::framePaintsAxesAndTriangle()
{
    const QImage image = frame();
    QCOMPARE(image.size(), QSize(735, 428));
    // Axes: y = 2760 twips is pixel row 184, x = 3600 is pixel column 240.
    QVERIFY(isRed(image.pixelColor(100, 184)));
    QVERIFY(isRed(image.pixelColor(240, 50)));
    QVERIFY(isRed(image.pixelColor(240, 300)));
    QVERIFY(!isRed(image.pixelColor(100, 183)) && !isRed(image.pixelColor(100, 185)));
    // Triangle: vertical leg at column 296, horizontal leg at row 168, hypotenuse between.
    QVERIFY(isGreen(image.pixelColor(296, 130)));
    QVERIFY(isGreen(image.pixelColor(330, 168)));
    QVERIFY(isGreen(image.pixelColor(332, 132)));
    // Away from the lines the light background shows.
    for (QPoint p : { QPoint(50, 50), QPoint(330, 150), QPoint(500, 350) }) {
        const QColor c = image.pixelColor(p);
        QVERIFY2(c.lightness() > 180 && !isRed(c) && !isGreen(c), qPrintable(c.name()));
    }
    // Back colours of the design.
    QCOMPARE(image.pixelColor(572, 28), QColor(192, 192, 192)); // trx
    QCOMPARE(image.pixelColor(628, 68), QColor(224, 224, 224)); // sy
    QCOMPARE(image.pixelColor(580, 100), QColor(224, 224, 224)); // Option1
    // The credit label is a black box.
    QCOMPARE(image.pixelColor(635, 394), QColor(Qt::black));
}

void WindowTest::framePaintsAxesAndTriangleAtDoubleScale()
{
    const qreal scale = window_->devicePixelRatioF();
    if (scale != 2) QSKIP("runs with QT_SCALE_FACTOR=2");
    const QImage image = frame();
    QCOMPARE(image.size(), QSize(1470, 856));
    // Each logical pixel of a line is a solid 2 x 2 block, with nothing blended beside it:
    // the X axis on logical row 184, the Y axis on column 240.
    const auto rowsOf = [&](int x, int fromY, int toY, auto colourTest) {
        QList<int> rows;
        for (int y = fromY; y <= toY; ++y) {
            if (colourTest(image.pixelColor(x, y))) rows << y;
        }
        return rows;
    };
    QCOMPARE(rowsOf(200, 360, 376, isRed), (QList<int> { 368, 369 }));
    for (int y : { 367, 370 })
        QVERIFY(image.pixelColor(200, y).lightness() > 180);
    QVERIFY(isRed(image.pixelColor(480, 100)) && isRed(image.pixelColor(481, 100)));
    QVERIFY(!isRed(image.pixelColor(479, 100)) && !isRed(image.pixelColor(482, 100)));
    // The triangle's two-pixel edges cover logical columns 296 and 297, as at scale 1.
    QList<int> greenColumns;
    for (int x = 586; x <= 600; ++x) {
        if (isGreen(image.pixelColor(x, 260))) greenColumns << x;
    }
    QCOMPARE(greenColumns, (QList<int> { 592, 593, 594, 595 }));
}

void WindowTest::triangleStacking()
{
    // Flattened onto the X axis, the green covers the red.
    type("sx", "1");
    type("sy", "0");
    click("cmd_skala");
    QVERIFY(isGreen(frame().pixelColor(330, 184)));

    // Line3 moved to column 570, rows -4..68: through the text box trx (rows 16..41).
    click("cmd_reset");
    type("trx", "41.1");
    type("try", "15");
    click("cmd_translasi");
    QImage image = frame();
    QVERIFY(!isGreen(image.pixelColor(570, 30)));
    QVERIFY(isGreen(image.pixelColor(570, 48)));

    // Line5 moved to row 400, columns 632..704: under the credit label.
    click("cmd_reset");
    type("trx", "50.4");
    type("try", "-34.8");
    click("cmd_translasi");
    image = frame();
    QCOMPARE(image.pixelColor(660, 400), QColor(Qt::black));
    QVERIFY(isGreen(image.pixelColor(650, 346))); // Line4 above the label still shows
}

void WindowTest::hugeAndOddSegmentsDraw()
{
    // Nine units left puts the left vertices at cx = -60; a factor of 1e30 then sends
    // them to -6e31 twips and the right ones to 1.02e33. Line5 crosses the whole window
    // on row 168 and Line4 runs nearly level at about row 100.
    type("trx", "-9");
    click("cmd_translasi");
    type("sx", "1e30");
    type("sy", "1");
    click("cmd_skala");
    QVERIFY(!failure_.has_value());
    QImage image = frame();
    for (int x : { 0, 100, 239, 241, 500 })
        QVERIFY2(isGreen(image.pixelColor(x, 168)), qPrintable(QString::number(x)));
    QVERIFY(isGreen(image.pixelColor(100, 100)) || isGreen(image.pixelColor(100, 99))
        || isGreen(image.pixelColor(100, 101)));

    // Near the top of the 32-bit range.
    type("sx", "1e5");
    click("cmd_skala");
    QVERIFY(!failure_.has_value());
    QVERIFY(window_->scene().line(5).x2 > 1e38f);
    QVERIFY(isGreen(frame().pixelColor(300, 168)));

    // A segment of length zero shows as a dot; one on the window's left edge shows too.
    click("cmd_reset");
    type("txt_shx", "1");
    type("txt_shy", "1");
    click("cmd_shear");
    QCOMPARE(window_->scene().line(4).x1, window_->scene().line(4).x2);
    QVERIFY(isGreen(frame().pixelColor(384, 40)));
    click("cmd_reset");
    type("trx", "-44.4");
    click("cmd_translasi");
    QCOMPARE(window_->scene().line(3).x1, 0.0f);
    QVERIFY(isGreen(frame().pixelColor(0, 130)));
}

void WindowTest::screenShowsOnlyTheNewTriangle()
{
    // What reached the screen, not a fresh rendering: a click repaints only where the
    // triangle was and where it is, and both must come out right.
    const auto onScreen = [this] {
        QCoreApplication::processEvents();
        return window_->screen()->grabWindow(window_->winId()).toImage();
    };
    QImage screen = onScreen();
    if (screen.isNull() || screen.size() != QSize(735, 428))
        QSKIP("this platform cannot grab what is on screen");
    QVERIFY(isGreen(screen.pixelColor(296, 130)));
    type("trx", "-20");
    type("try", "5");
    click("cmd_translasi");
    screen = onScreen();
    QVERIFY(!isGreen(screen.pixelColor(296, 130))); // the old vertical leg is gone
    QVERIFY(!isGreen(screen.pixelColor(332, 132))); // and the old hypotenuse
    QVERIFY(isGreen(screen.pixelColor(163, 100))); // the new vertical leg, from 2440 twips
    QVERIFY(isRed(screen.pixelColor(240, 100))); // the Y axis beside it still shows
}

void WindowTest::resetAfterEditedScene()
{
    type("sx", "2");
    type("sy", "-3");
    click("cmd_skala");
    click("Option2");
    click("cmd_refleksi");
    moveTo(300, 100);
    const QString caption = window_->windowTitle();
    QVERIFY(window_->scene().line(3).x1 != 4440.0f);
    click("cmd_reset");
    expectDesignTriangle(window_->scene());
    QCOMPARE(window_->windowTitle(), caption);
    QCOMPARE(control<QLineEdit>("sx")->text(), QStringLiteral("2"));
    QCOMPARE(control<QLineEdit>("sy")->text(), QStringLiteral("-3"));
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
    QVERIFY(isGreen(frame().pixelColor(296, 130)));
}

void WindowTest::readoutOverPicture_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("caption");
    QTest::newRow("example") << QPoint(300, 100)
                             << "KoordinaT Form = 4500,1500 ------ Koordinat Kartesius = 900,1260";
    QTest::newRow("origin") << QPoint(240, 184)
                            << "KoordinaT Form = 3600,2760 ------ Koordinat Kartesius = 0,0";
    QTest::newRow("top-left") << QPoint(0, 0)
                              << "KoordinaT Form = 0,0 ------ Koordinat Kartesius = -3600,2760";
    QTest::newRow("x-axis row") << QPoint(1, 184)
                                << "KoordinaT Form = 15,2760 ------ Koordinat Kartesius = -3585,0";
    QTest::newRow("below and left")
        << QPoint(200, 267) << "KoordinaT Form = 3000,4005 ------ Koordinat Kartesius = -600,-1245";
}

void WindowTest::readoutOverPicture()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, caption);
    moveTo(pixel.x(), pixel.y());
    QCOMPARE(window_->windowTitle(), caption);
}

// A scaled screen reports a pointer between two logical pixels (at 200 %, an odd device
// pixel is half a logical one): the caption reads the nearest whole pixel, as at 100 %.
void WindowTest::readoutBetweenPixels_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("caption");
    const QString example
        = QStringLiteral("KoordinaT Form = 4500,1500 ------ Koordinat Kartesius = 900,1260");
    QTest::newRow("a quarter past") << QPointF(300.25, 100.25) << example;
    QTest::newRow("a quarter short") << QPointF(299.75, 99.75) << example;
    QTest::newRow("half short") << QPointF(299.5, 99.5) << example;
    QTest::newRow("half past") << QPointF(
        300.5, 100.5) << "KoordinaT Form = 4515,1515 ------ Koordinat Kartesius = 915,1245";
    QTest::newRow("on bare surface") << QPointF(
        799.75, 184.5) << "KoordinaT Form = 12000,2775 ------ Koordinat Kartesius = 8400,-15";
}

void WindowTest::readoutBetweenPixels()
{
    QFETCH(QPointF, point);
    QFETCH(QString, caption);
    window_->resize(900, 600);
    QTRY_COMPARE(window_->size(), QSize(900, 600));
    movePointer(window_.get(), point);
    QCOMPARE(window_->windowTitle(), caption);
}

void WindowTest::readoutOverBareSurface()
{
    window_->resize(900, 600);
    QTRY_COMPARE(window_->size(), QSize(900, 600));
    moveTo(800, 184); // right of the picture, which ends at 785 pixels
    QCOMPARE(window_->windowTitle(),
        QStringLiteral("KoordinaT Form = 12000,2760 ------ Koordinat Kartesius = 8400,0"));
    moveTo(240, 550); // below the picture, which ends at 533 pixels
    QCOMPARE(window_->windowTitle(),
        QStringLiteral("KoordinaT Form = 3600,8250 ------ Koordinat Kartesius = 0,-5490"));
}

void WindowTest::readoutIgnoresControlsButNotSegments()
{
    moveTo(296, 130); // on Line3: the segment takes no mouse events, the picture does
    const QString onSegment
        = QStringLiteral("KoordinaT Form = 4440,1950 ------ Koordinat Kartesius = 840,810");
    QCOMPARE(window_->windowTitle(), onSegment);
    for (const char* name : { "trx", "sx", "cmd_skala", "cmd_translasi", "Option1", "Label1" }) {
        const QWidget* widget = control<QWidget>(name);
        moveTo(widget->geometry().center().x(), widget->geometry().center().y());
        QVERIFY2(window_->windowTitle() == onSegment, name);
    }
    click("cmd_reset");
    QCOMPARE(window_->windowTitle(), onSegment);
}

void WindowTest::keyboardClicksFocusedButton()
{
    type("sx", "2");
    type("sy", "2");
    control<QWidget>("cmd_skala")->setFocus();
    QTest::keyClick(control<QWidget>("cmd_skala"), Qt::Key_Space);
    QCOMPARE(window_->scene().line(3).y1, 120.0f);
    control<QWidget>("cmd_reset")->setFocus();
    QTest::keyClick(control<QWidget>("cmd_reset"), Qt::Key_Return);
    expectDesignTriangle(window_->scene());
}

void WindowTest::failureIsReportedAndChangesNothing()
{
    type("sx", "2");
    type("sy", "1e38");
    click("cmd_skala");
    QVERIFY(failure_.has_value());
    QCOMPARE(failure_->operation, QStringLiteral("Skala"));
    QCOMPARE(failure_->kind, FailureKind::Overflow);
    QVERIFY(failure_->message.contains(QStringLiteral("Skala")));
    QVERIFY(failure_->message.contains(QStringLiteral("too large")));
    QVERIFY(failure_->message.contains(QStringLiteral("not changed")));
    expectDesignTriangle(window_->scene());
    // The program goes on: the next click works.
    failure_.reset();
    type("sy", "2");
    click("cmd_skala");
    QVERIFY(!failure_.has_value());
    QCOMPARE(window_->scene().line(3).y1, 120.0f);
}

void WindowTest::resizingMovesNothing()
{
    const auto geometries = [this] {
        QHash<QString, QRect> placed;
        for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->objectName() != QLatin1String("scene"))
                placed.insert(child->objectName(), child->geometry());
        }
        return placed;
    };
    const QHash<QString, QRect> before = geometries();
    QCOMPARE(before.size(), 17);
    for (QSize size : { QSize(1, 1), QSize(8000, 8000), QSize(300, 200) }) {
        window_->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(geometries(), before);
    }
    window_->showMaximized();
    QCoreApplication::processEvents();
    QCOMPARE(geometries(), before);
    // The segments are drawn over whatever surface the window shows.
    QCOMPARE(window_->findChild<QWidget*>(QStringLiteral("scene"))->size(), window_->size());
}

void WindowTest::textBoxesHaveNoLengthLimit()
{
    const QString longText = QStringLiteral("1") + QString(40000, QLatin1Char('0'));
    QGuiApplication::clipboard()->setText(longText);
    if (QGuiApplication::clipboard()->text() != longText) QSKIP("this platform has no clipboard");
    auto* box = control<QLineEdit>("trx");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), longText.size());
    click("cmd_translasi");
    QVERIFY(failure_.has_value());
    QCOMPARE(failure_->kind, FailureKind::Overflow);
    expectDesignTriangle(window_->scene());
}

void WindowTest::decimalPointWhateverTheLocale()
{
    // The tests run with a German locale set for the process, where the C library's
    // decimal separator is a comma.
    type("try", "1.5");
    click("cmd_translasi");
    QCOMPARE(window_->scene().line(3).y1, 1290.0f);
    type("try", "1,5");
    click("cmd_translasi");
    QCOMPARE(window_->scene().line(3).y1, 1190.0f);
}

void WindowTest::everyControlIsDescribed()
{
    QVERIFY(!window_->accessibleDescription().isEmpty());
    for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(child->objectName()));
        QVERIFY2(
            !accessible->text(QAccessible::Description).isEmpty(), qPrintable(child->objectName()));
        // Everything a person operates or reads explains itself when the pointer rests on it;
        // the drawing does not, or the tip would hide the triangle while the pointer moves.
        if (child->objectName() != QLatin1String("Image1")
            && child->objectName() != QLatin1String("scene"))
            QVERIFY2(!child->toolTip().isEmpty(), qPrintable(child->objectName()));
    }
    for (const char* name : kBoxNames)
        QVERIFY2(!control<QLineEdit>(name)->placeholderText().isEmpty(), name);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control<QWidget>("trx"));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Translation x"));
    QVERIFY(box->text(QAccessible::Description).contains(QStringLiteral("right")));
    // A button is read by its caption, the credit line by its visible text.
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>("cmd_skala"))
                 ->text(QAccessible::Name),
        QStringLiteral("Skala"));
    auto* label = control<QLabel>("Label1");
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
}

void WindowTest::everyAccessibleIsNamed()
{
    QList<QAccessibleInterface*> all;
    collectAccessibles(QAccessible::queryAccessibleInterface(window_.get()), all);
    QVERIFY(all.size() >= 19); // the window, its 17 controls and the drawing
    for (QAccessibleInterface* accessible : all) {
        const QObject* object = accessible->object();
        const QString what = object ? object->objectName() : QStringLiteral("(no object)");
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
    }
}

void WindowTest::triangleIsReadAsText()
{
    QWidget* drawing = control<QWidget>("scene");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(drawing);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Triangle"));
    const QString atStart = QString::fromLatin1(kStartCorners);
    QCOMPARE(accessible->text(QAccessible::Description), atStart);

    Listening listening;
    if (!listening.works()) QSKIP("this platform has no accessibility bridge to stand in for");
    type("trx", "2.5");
    type("try", "-1");
    click("cmd_translasi");
    const QString moved = QStringLiteral("(1090, 1220), (1090, 140), (2170, 140)");
    QCOMPARE(accessible->text(QAccessible::Description), moved);
    QList<Announcement> changes = announced(drawing, QAccessible::DescriptionChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].text, moved);

    // A failing click changes nothing and says nothing; a turn is heard again.
    announcements.clear();
    type("sx", "1e38");
    click("cmd_skala");
    QVERIFY(failure_.has_value());
    QVERIFY(announced(drawing, QAccessible::DescriptionChanged).isEmpty());
    type("txt_sudut", "90");
    click("cmd_rotasi");
    changes = announced(drawing, QAccessible::DescriptionChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].text, QStringLiteral("(-1220, 1090), (-140, 1090), (-140, 2170)"));
    click("cmd_reset");
    QCOMPARE(announced(drawing, QAccessible::DescriptionChanged).last().text, atStart);
}

void WindowTest::windowNameFollowsCaption()
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("2760,3600"));
    Listening listening;
    if (!listening.works()) QSKIP("this platform has no accessibility bridge to stand in for");
    moveTo(300, 100);
    const QString readOut
        = QStringLiteral("KoordinaT Form = 4500,1500 ------ Koordinat Kartesius = 900,1260");
    QCOMPARE(accessible->text(QAccessible::Name), readOut);
    const QList<Announcement> changes = announced(window_.get(), QAccessible::NameChanged);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().text, readOut);
}

void WindowTest::failureNamesTheBoxByItsPlaceholder()
{
    type("sx", "2");
    type("sy", "1e38");
    click("cmd_skala");
    QVERIFY(failure_.has_value());
    QCOMPARE(failure_->box, QStringLiteral("sy"));
    QCOMPARE(failure_->message,
        QStringLiteral("Skala could not be done with the number in box \u201cy\u201d: a number is "
                       "too large. The triangle was not changed."));
    QCOMPARE(failureTitle(QStringLiteral("Skala")), QStringLiteral("Skala could not be done"));

    // Reflection reads no box: the message names none.
    failure_.reset();
    click("cmd_reset");
    type("sx", "1");
    type("sy", "2e35");
    click("cmd_skala");
    click("Option1");
    click("cmd_refleksi");
    QVERIFY(failure_.has_value());
    QVERIFY(failure_->box.isEmpty());
    QCOMPARE(failure_->message,
        QStringLiteral("Refleksi could not be done: a number is too large. The triangle was not "
                       "changed."));
}

void WindowTest::placeholdersChangeNoValue()
{
    // Empty boxes read as 0 whatever their placeholder says.
    for (const char* name : kBoxNames)
        QVERIFY2(control<QLineEdit>(name)->text().isEmpty(), name);
    click("cmd_translasi");
    expectDesignTriangle(window_->scene());
    click("cmd_skala");
    QCOMPARE(window_->scene().line(3).x1, 3600.0f);
    QCOMPARE(window_->scene().line(3).y1, 2760.0f);
}

void WindowTest::focusFrameShowsFromTheStart()
{
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget* button = control<QWidget>("cmd_translasi");
    QCOMPARE(QApplication::focusWidget(), button);
    const QImage atStart = button->grab().toImage();
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("trx"));
    const QImage unfocused = button->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button);
    const QImage afterTab = button->grab().toImage();
    QCOMPARE(atStart, afterTab);
    QVERIFY(atStart != unfocused); // the frame is there to see
}

// The hint shown beside a box, or "" when there is none.
static QString shownHint(const Rotasi& window, const QString& box)
{
    const auto* bubble = window.findChild<const HintBubble*>(HintBubble::nameFor(box));
    return bubble && bubble->isVisible() ? bubble->text() : QString();
}

void WindowTest::hintSaysHowTheBoxWasRead_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("asRead"); // a text Val reads whole, to the same number
    QTest::addColumn<QString>("hint");
    QTest::newRow("decimal comma") << "cmd_skala"
                                   << "sx"
                                   << "1,5"
                                   << "1"
                                   << "Read as 1. To mean 1,5, type 1.5.";
    QTest::newRow("comma, same value") << "cmd_skala"
                                       << "sy"
                                       << "2,0"
                                       << "2"
                                       << "Read as 2. To mean 2,0, type 2.0.";
    QTest::newRow("decimal point") << "cmd_skala"
                                   << "sx"
                                   << "1.5"
                                   << "1.5"
                                   << "";
    QTest::newRow("exponent") << "cmd_translasi"
                              << "trx"
                              << "1e3"
                              << "1000"
                              << "";
    QTest::newRow("degrees") << "cmd_rotasi"
                             << "txt_sudut"
                             << "10°"
                             << "10"
                             << "Read as 10; “°” is ignored.";
    QTest::newRow("unit") << "cmd_translasi"
                          << "try"
                          << "5 px"
                          << "5"
                          << "Read as 5; “px” is ignored.";
    QTest::newRow("name first") << "cmd_shear"
                                << "txt_shx"
                                << "x=5"
                                << "0"
                                << "Read as 0: the text does not begin with a number. Type "
                                   "just the number, such as 5.";
    QTest::newRow("fraction sign") << "cmd_shear"
                                   << "txt_shy"
                                   << "½"
                                   << "0"
                                   << "Read as 0: the text does not begin with a number. Type "
                                      "just the number, such as 0.5.";
    QTest::newRow("empty") << "cmd_rotasi"
                           << "txt_sudut"
                           << ""
                           << "0"
                           << "";
    QTest::newRow("blanks") << "cmd_shear"
                            << "txt_shy"
                            << "   "
                            << "0"
                            << "";
    // Reflection reads no box: a slip in one is not its business.
    QTest::newRow("not read by the click") << "cmd_refleksi"
                                           << "sx"
                                           << "1,5"
                                           << "1"
                                           << "";
}

// The hint says what was read; the click itself runs exactly as with that number typed.
void WindowTest::hintSaysHowTheBoxWasRead()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, asRead);
    QFETCH(QString, hint);
    click("Option2");
    type(qPrintable(box), asRead);
    click(qPrintable(button));
    const Scene::Triangle expected = window_->scene().triangle();
    QCOMPARE(shownHint(*window_, box), QString());

    click("cmd_reset");
    type(qPrintable(box), text);
    click(qPrintable(button));
    QCOMPARE(shownHint(*window_, box), hint);
    QVERIFY(!failure_.has_value());
    const Scene::Triangle result = window_->scene().triangle();
    for (std::size_t edge = 0; edge < result.size(); ++edge) {
        QCOMPARE(result[edge].x1, expected[edge].x1);
        QCOMPARE(result[edge].y1, expected[edge].y1);
        QCOMPARE(result[edge].x2, expected[edge].x2);
        QCOMPARE(result[edge].y2, expected[edge].y2);
    }
    // Only the clicked command's boxes get one.
    for (const char* other : kBoxNames) {
        if (box != QLatin1String(other)) QCOMPARE(shownHint(*window_, other), QString());
    }
}

void WindowTest::hintGoesAtTheNextKeyInItsBox()
{
    type("sx", "1,5");
    type("sy", "2 kali");
    click("cmd_skala");
    QVERIFY(!shownHint(*window_, "sx").isEmpty());
    QVERIFY(!shownHint(*window_, "sy").isEmpty());
    // It lies inside the window, beside its box, over no other box.
    const auto* bubble = window_->findChild<const HintBubble*>(HintBubble::nameFor("sx"));
    QVERIFY(window_->rect().contains(bubble->geometry()));
    QVERIFY(!bubble->geometry().intersects(control<QWidget>("sx")->geometry()));
    QCOMPARE(bubble->focusPolicy(), Qt::NoFocus);

    // A key in another box leaves it; any key in its own box, even one that changes
    // nothing, takes it away.
    QTest::keyClick(control<QLineEdit>("sy"), Qt::Key_End);
    QVERIFY(shownHint(*window_, "sy").isEmpty());
    QVERIFY(!shownHint(*window_, "sx").isEmpty());
    QTest::keyClick(control<QLineEdit>("sx"), Qt::Key_Left);
    QVERIFY(shownHint(*window_, "sx").isEmpty());
    QCOMPARE(control<QLineEdit>("sx")->text(), QStringLiteral("1,5"));

    // The next click of another command takes the old hints away and gives its own.
    click("cmd_skala");
    QVERIFY(!shownHint(*window_, "sx").isEmpty());
    type("txt_sudut", "90 derajat");
    click("cmd_rotasi");
    QVERIFY(shownHint(*window_, "sx").isEmpty());
    QCOMPARE(shownHint(*window_, "txt_sudut"), QStringLiteral("Read as 90; “derajat” is ignored."));
}

void WindowTest::hintStandsAsDesigned_data()
{
    QTest::addColumn<QString>("text"); // in txt_shx, which shear reads
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("shortWindow"); // too short for the hint below the box
    QTest::newRow("one line, below") << "5 px" << false << false;
    QTest::newRow("wrapped, below") << "x=5" << true << false;
    QTest::newRow("wrapped, above") << "x=5" << true << true;
}

// The design's width and gap (form/design.h, which the page reads as well): at most that
// wide, wrapped there, and that far below the box, or above it where the window ends.
void WindowTest::hintStandsAsDesigned()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QFETCH(bool, shortWindow);
    const QRect box = control<QWidget>("txt_shx")->geometry();
    if (shortWindow) window_->resize(window_->width(), box.y() + box.height() + 10);
    type("txt_shx", text);
    click("cmd_shear");
    QVERIFY(!shownHint(*window_, "txt_shx").isEmpty());
    const QRect bubble
        = window_->findChild<const HintBubble*>(HintBubble::nameFor("txt_shx"))->geometry();
    QVERIFY(bubble.width() <= kHintMaximumWidthPixels);
    QCOMPARE(bubble.width() == kHintMaximumWidthPixels, wrapped);
    if (shortWindow)
        QCOMPARE(bubble.y() + bubble.height() + kHintGapPixels, box.y());
    else
        QCOMPARE(bubble.y(), box.y() + box.height() + kHintGapPixels);
    QCOMPARE(bubble.x(), qMin(box.x(), window_->width() - bubble.width()));
}

void WindowTest::hintIsATooltipToAScreenReader()
{
    Listening listening;
    if (!listening.works()) QSKIP("no accessibility on this platform");
    type("txt_sudut", "45°");
    click("cmd_rotasi");
    auto* bubble = window_->findChild<HintBubble*>(HintBubble::nameFor("txt_sudut"));
    QVERIFY(bubble);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bubble);
    QCOMPARE(accessible->role(), QAccessible::ToolTip);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Read as 45; “°” is ignored."));
    QVERIFY(!announced(bubble, QAccessible::ObjectShow).isEmpty());
    // Clicked again, it is heard again.
    announcements.clear();
    click("cmd_rotasi");
    QVERIFY(!announced(bubble, QAccessible::ObjectShow).isEmpty());
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
