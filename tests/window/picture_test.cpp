// The background is graph paper a student can count on: at the size the window shows it,
// its lines fall on the origin plus whole squares of 120 twips and nowhere else, every
// fifth line (600 twips) is bolder and every tenth (1200 twips) boldest. The window's
// icon is there at every size a desktop asks for. The pictures decoded ahead of the window
// go to the controls that show them, at the size they show them.

#include "ui/picture_button.h"
#include "ui/picture_preload.h"
#include "ui/rotasi.h"
#include "ui/twips.h"

#include <QFile>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace rotasi;

namespace {

const QString kPicture = QStringLiteral(":/pictures/background.jpg");
constexpr QSize kShown(785, 533);
constexpr QPoint kOrigin(3600 / kTwipsPerPixel, 2760 / kTwipsPerPixel);
constexpr int kSquare = 120 / kTwipsPerPixel;
// Lines are judged against the paper this many pixels away, so the outermost pixels are not.
constexpr int kReach = 4;
// A line's centre is darker than the paper beside it by at least this much grey.
constexpr int kLineContrast = 10;
// A bolder line is darker than any line one rank below by at least this much grey.
constexpr int kRankStep = 12;
// Even the boldest line leaves the paper light, so the red axes and green triangle stand out.
constexpr int kDarkestLine = 130;
constexpr int kPaper = 235;

enum class Decode { Window, ReaderSmooth, ReaderFast };

// The picture at the size the window shows it: as the window itself paints it, or decoded
// by the reader straight to that size, scaling smoothly (quality 100, as the window asks)
// or taking the nearest pixels (a quality below 50), so a quicker decode keeps the grid too.
QImage shownPicture(Decode decode)
{
    if (decode == Decode::Window) {
        Rotasi window;
        return window.findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage();
    }
    QImageReader reader(kPicture);
    reader.setQuality(decode == Decode::ReaderSmooth ? 100 : 0);
    reader.setScaledSize(kShown);
    return reader.read();
}

// The median grey of each column (or each row): labels and crossings barely move it.
std::vector<int> medianProfile(const QImage& image, Qt::Orientation along)
{
    const bool columns = along == Qt::Horizontal;
    const int count = columns ? image.width() : image.height();
    const int across = columns ? image.height() : image.width();
    std::vector<int> profile(count);
    std::vector<int> greys(across);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < across; ++j)
            greys[j] = qGray(columns ? image.pixel(i, j) : image.pixel(j, i));
        std::nth_element(greys.begin(), greys.begin() + across / 2, greys.end());
        profile[i] = greys[across / 2];
    }
    return profile;
}

int paperBeside(const std::vector<int>& profile, int centre)
{
    return std::max(profile[centre - kReach], profile[centre + kReach]);
}

// Pixels where the profile has a line: a strict local minimum clearly darker than the paper.
std::set<int> lineCentres(const std::vector<int>& profile)
{
    std::set<int> centres;
    for (int i = kReach; i + kReach < int(profile.size()); ++i) {
        if (profile[i] < profile[i - 1] && profile[i] < profile[i + 1]
            && paperBeside(profile, i) - profile[i] >= kLineContrast)
            centres.insert(i);
    }
    return centres;
}

std::set<int> expectedCentres(int origin, int length)
{
    std::set<int> centres;
    for (int i = origin % kSquare; i < length; i += kSquare)
        if (i >= kReach && i + kReach < length) centres.insert(i);
    return centres;
}

// 0 for a plain line, 1 for one every 600 twips, 2 for one every 1200 twips.
int rank(int centre, int origin)
{
    const int squares = std::abs(centre - origin) / kSquare;
    return squares % 10 == 0 ? 2 : squares % 5 == 0 ? 1 : 0;
}

QString listed(const std::set<int>& pixels)
{
    QStringList words;
    for (int pixel : pixels)
        words << QString::number(pixel);
    return words.join(QLatin1Char(' '));
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void storedAsDesigned();
    void gridLinesCountFromTheOrigin_data();
    void gridLinesCountFromTheOrigin();
    void iconAtEverySize();
    void preloadedPictureIsHandedOverOnce();
};

void PictureTest::storedAsDesigned()
{
    QFile file(kPicture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QImageReader reader(kPicture);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(1600, 1200));
    // A progressive frame starts with the SOF2 marker.
    QVERIFY2(file.readAll().contains(QByteArray("\xff\xc2", 2)), "the picture is not progressive");
}

void PictureTest::gridLinesCountFromTheOrigin_data()
{
    QTest::addColumn<Decode>("decode");
    QTest::addColumn<Qt::Orientation>("along");
    const std::pair<const char*, Decode> decodes[] = { { "window", Decode::Window },
        { "reader, smooth", Decode::ReaderSmooth }, { "reader, fast", Decode::ReaderFast } };
    for (const auto& [name, decode] : decodes) {
        QTest::addRow("%s, columns", name) << decode << Qt::Horizontal;
        QTest::addRow("%s, rows", name) << decode << Qt::Vertical;
    }
}

void PictureTest::gridLinesCountFromTheOrigin()
{
    QFETCH(Decode, decode);
    QFETCH(Qt::Orientation, along);

    const QImage image = shownPicture(decode);
    QCOMPARE(image.size(), kShown);
    const int origin = along == Qt::Horizontal ? kOrigin.x() : kOrigin.y();
    const std::vector<int> profile = medianProfile(image, along);

    const std::set<int> found = lineCentres(profile);
    const std::set<int> expected = expectedCentres(origin, int(profile.size()));
    QVERIFY2(found == expected,
        qPrintable(
            QStringLiteral("lines at %1; expected at %2").arg(listed(found), listed(expected))));

    // Each rank is darker than any line of the rank below, and the darkest is not dark.
    int lightest[3] = { 0, 0, 0 };
    int darkest[3] = { 255, 255, 255 };
    for (int centre : expected) {
        const int r = rank(centre, origin);
        lightest[r] = std::max(lightest[r], profile[centre]);
        darkest[r] = std::min(darkest[r], profile[centre]);
    }
    for (int r = 1; r < 3; ++r)
        QVERIFY2(lightest[r] + kRankStep <= darkest[r - 1],
            qPrintable(
                QStringLiteral("rank %1 lines as light as grey %2, rank %3 lines as dark as %4")
                    .arg(r)
                    .arg(lightest[r])
                    .arg(r - 1)
                    .arg(darkest[r - 1])));
    QVERIFY2(darkest[2] >= kDarkestLine, qPrintable(QString::number(darkest[2])));
    const int paper = *std::max_element(profile.begin(), profile.end());
    QVERIFY2(paper >= kPaper, qPrintable(QString::number(paper)));
}

void PictureTest::iconAtEverySize()
{
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QImage icon(QStringLiteral(":/icons/rotasi-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }
}

void PictureTest::preloadedPictureIsHandedOverOnce()
{
    // With no QT_SCALE_FACTOR the preload expects a ratio of 1, as on this platform.
    preloadPictures();
    const QString background = QString::fromLatin1(kBackgroundResource);
    PendingPicture first = pendingPicture(background, kBackgroundRect.size());
    QVERIFY(first.isValid());
    QCOMPARE(first.take().size(), kBackgroundRect.size());
    QVERIFY(!first.isValid());
    // Asked again, or at another size, it decodes afresh at the size asked for; a preload
    // at the wrong size is let go.
    QCOMPARE(
        pendingPicture(background, kBackgroundRect.size()).take().size(), kBackgroundRect.size());
    preloadPictures();
    QCOMPARE(pendingPicture(background, kBackgroundRect.size() * 2).take().size(),
        kBackgroundRect.size() * 2);
    const QString button = QString::fromLatin1(kButtonPictureResource);
    const QSize kept = PictureButton::keptPictureSize(pictureButtonSize());
    QCOMPARE(pendingPicture(button, {}, kept).take().size(), kept);
    QCOMPARE(pendingPicture(button).take().size(), QSize(335, 800));
}

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
