// The page's pictures, which its build derives as WebP from the stored JPEGs, against the
// stored pictures as the window shows them: the background stretched to the size of the
// design's Image1 (and twice that for a screen with two device pixels to one), and the part
// of the button's picture its frame leaves in view. Lossy compression may blur a line by a
// few grey levels; a wrong size, stretch or crop moves the graph paper's lines by whole
// pixels and differs by tens.
//   ROTASI_SITE=build-web/site web_picture_test

#include "form/design.h"
#include "scene/units.h"

#include <QDir>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

QString site()
{
    return qEnvironmentVariable("ROTASI_SITE", QStringLiteral(ROTASI_SOURCE_DIR "/build-web/site"));
}

QString stored(const char* name)
{
    return QStringLiteral(ROTASI_SOURCE_DIR "/pictures/") + QLatin1String(name);
}

// The site's file for a logical name such as background-785.webp: background-785.<hash>.webp.
QString builtFile(const QString& logical)
{
    const qsizetype dot = logical.lastIndexOf(QLatin1Char('.'));
    const QStringList found = QDir(site()).entryList(
        { logical.left(dot) + QStringLiteral(".??????????") + logical.mid(dot) }, QDir::Files);
    return found.size() == 1 ? QDir(site()).filePath(found.first()) : QString();
}

// The stored picture read by Qt's reader straight to the shown size, smoothly, as the
// window's own decode is checked against.
QImage shownByTheWindow(const char* name, QSize shown)
{
    QImageReader reader(stored(name));
    reader.setQuality(100);
    if (shown.isValid()) reader.setScaledSize(shown);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

struct Difference {
    double mean = 0; // over every channel of every pixel
    int nearlyAll = 0; // the largest channel difference of 99 % of the pixels
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    std::vector<int> largest;
    largest.reserve(size_t(a.width()) * size_t(a.height()));
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int red = std::abs(qRed(rowA[x]) - qRed(rowB[x]));
            const int green = std::abs(qGreen(rowA[x]) - qGreen(rowB[x]));
            const int blue = std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            sum += red + green + blue;
            largest.push_back(std::max({ red, green, blue }));
        }
    }
    const auto at = largest.begin() + qsizetype(largest.size() * 99 / 100);
    std::nth_element(largest.begin(), at, largest.end());
    return { sum / (3.0 * double(largest.size())), *at };
}

} // namespace

class WebPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void looksAsTheWindowShowsIt_data();
    void looksAsTheWindowShowsIt();
};

void WebPictureTest::initTestCase()
{
    QVERIFY2(QImageReader::supportedImageFormats().contains("webp"),
        "Qt reads no WebP here: scripts/install-deps installs qt6-image-formats-plugins");
}

void WebPictureTest::looksAsTheWindowShowsIt_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<double>("meanAtMost");
    QTest::addColumn<int>("nearlyAllAtMost");
    // As web/site_rules.mjs names them: background-WIDTH.webp, the width shown.
    const QSize shown(rotasi::kBackgroundSize.width / rotasi::kTwipsPerPixel,
        rotasi::kBackgroundSize.height / rotasi::kTwipsPerPixel);
    const auto background
        = [](QSize size) { return QStringLiteral("background-%1.webp").arg(size.width()); };
    QTest::newRow("background at pixel ratio 1")
        << background(shown) << shownByTheWindow("background.jpg", shown) << 4.0 << 26;
    QTest::newRow("background at pixel ratio 2")
        << background(shown * 2) << shownByTheWindow("background.jpg", shown * 2) << 3.0 << 18;
    // The 65 x 25 button shows the unscaled picture centred, inside a two-pixel frame:
    // of the 335 x 800 picture, 61 x 21 pixels from (137, 390).
    QTest::newRow("button picture, the part in view")
        << QStringLiteral("translasi.webp")
        << shownByTheWindow("translasi.jpg", {}).copy(137, 390, 61, 21) << 2.0 << 6;
}

void WebPictureTest::looksAsTheWindowShowsIt()
{
    QFETCH(QString, built);
    QFETCH(QImage, expected);
    QFETCH(double, meanAtMost);
    QFETCH(int, nearlyAllAtMost);

    const QString file = builtFile(built);
    QVERIFY2(!file.isEmpty(), qPrintable(built + QStringLiteral(" is not in ") + site()));
    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("webp"));
    const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    QCOMPARE(picture.size(), expected.size());

    const Difference difference = differenceOf(picture, expected);
    qInfo("%s: mean difference %.2f, 99 %% of pixels within %d", qPrintable(built), difference.mean,
        difference.nearlyAll);
    QVERIFY2(difference.mean <= meanAtMost, qPrintable(QString::number(difference.mean)));
    QVERIFY2(
        difference.nearlyAll <= nearlyAllAtMost, qPrintable(QString::number(difference.nearlyAll)));
}

QTEST_GUILESS_MAIN(WebPictureTest)
#include "web_picture_test.moc"
