// The program's own JPEG decoding against Qt's JPEG reader, which the pictures were shown
// with before: the same pixels at the shown size, whatever the pictures hold.

#include "jpeg/internal/area_resampler.h"
#include "jpeg/jpeg_image.h"
#include "jpeg/pending_picture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QTest>

using namespace rotasi;

namespace {

// The window's two pictures, at the sizes it shows them: the background stretched to
// 785 x 533 pixels, and the centred 67 x 27 of the button's picture that its frame can show.
constexpr char kBackgroundResource[] = ":/pictures/background.jpg";
constexpr QSize kBackgroundSize(785, 533);
constexpr char kButtonPictureResource[] = ":/pictures/translasi.jpg";
constexpr QSize kButtonPart(67, 27);

QByteArray stored(const char* resource)
{
    return QResource(QString::fromLatin1(resource)).uncompressedData();
}

// What the window showed when Qt's reader decoded the picture at its top quality.
QImage decodedByQt(const char* resource, QSize size)
{
    QImageReader reader(QString::fromLatin1(resource));
    reader.setQuality(100);
    if (!size.isEmpty()) reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({ largest, std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                std::abs(qBlue(rowA[x]) - qBlue(rowB[x])) });
        }
    }
    return largest;
}

} // namespace

class PictureDecodeTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsQtShowedIt_data();
    void looksAsQtShowedIt();
    void shrinkingAveragesAreas_data();
    void shrinkingAveragesAreas();
    void streamCutShortStillGivesAPicture();
    void decodedBytesStayReadable();
    void unreadableDataGivesNoPicture_data();
    void unreadableDataGivesNoPicture();
    void pendingDecodeIsHandedOverOnce_data();
    void pendingDecodeIsHandedOverOnce();
};

void PictureDecodeTest::looksAsQtShowedIt_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("keptPart");
    QTest::newRow("background at 100 %")
        << QString(kBackgroundResource) << kBackgroundSize << QSize();
    QTest::newRow("background at 150 %")
        << QString(kBackgroundResource) << kBackgroundSize * 1.5 << QSize();
    QTest::newRow("background at 200 %")
        << QString(kBackgroundResource) << kBackgroundSize * 2 << QSize();
    QTest::newRow("button picture as stored")
        << QString(kButtonPictureResource) << QSize() << QSize();
    // Odd and even sizes: the part must sit where QPoint's rounded halving centres it.
    QTest::newRow("button picture, the part the button shows")
        << QString(kButtonPictureResource) << QSize() << kButtonPart;
    QTest::newRow("button picture, an even part")
        << QString(kButtonPictureResource) << QSize() << QSize(40, 20);
}

void PictureDecodeTest::looksAsQtShowedIt()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(QSize, keptPart);
    const QImage ours = decodeJpeg(stored(qPrintable(resource)), size, keptPart);
    QImage qts = decodedByQt(qPrintable(resource), size);
    QVERIFY(!qts.isNull());
    if (!keptPart.isEmpty()) {
        // Drawn centred on a control, the whole picture's pixel (x, y) lands at
        // centre - whole / 2 + (x, y); the part's at centre - part / 2.
        const QPoint wholeHalf = QPoint(qts.width(), qts.height()) / 2;
        const QPoint partHalf = QPoint(keptPart.width(), keptPart.height()) / 2;
        qts = qts.copy(QRect(wholeHalf - partHalf, keptPart));
    }
    QCOMPARE(ours.format(), QImage::Format_RGB32);
    QCOMPARE(ours.size(), qts.size());
    if (!size.isEmpty()) QCOMPARE(ours.size(), size);
    // Both run the same library's accurate integer transform; the shrinking to the shown
    // size averages the same areas, Qt's fixed-point weights truncating at each step and ours
    // rounding once. Over the graph paper's sharp lines that drifts by up to three levels; a
    // misplaced area would differ by tens.
    QVERIFY2(largestChannelDifference(ours, qts) <= 3,
        qPrintable(QString::number(largestChannelDifference(ours, qts))));
    // Every pixel opaque, as the screen's 32-bit format wants.
    for (int y = 0; y < ours.height(); y += 37)
        QCOMPARE(qAlpha(ours.pixel(ours.width() / 2, y)), 255);
}

void PictureDecodeTest::shrinkingAveragesAreas_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("expected"); // every target pixel

    QImage flat(800, 600, QImage::Format_RGB32);
    flat.fill(qRgb(251, 3, 128));
    QTest::newRow("a flat colour stays exactly as it was")
        << flat << QSize(785, 533) << qRgb(251, 3, 128);
    // Columns alternating black and white, halved: every pixel covers one of each.
    QImage stripes(8, 4, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    QTest::newRow("halving averages each pair") << stripes << QSize(4, 2) << qRgb(128, 128, 128);
}

void PictureDecodeTest::shrinkingAveragesAreas()
{
    QFETCH(QImage, source);
    QFETCH(QSize, size);
    QFETCH(QRgb, expected);
    QImage target(size, QImage::Format_RGB32);
    target.fill(Qt::red);
    AreaResampler resampler(source.size(), target);
    for (int y = 0; y < source.height(); ++y)
        resampler.addRow(source.constScanLine(y));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (target.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(target.pixel(x, y), 8, 16)));
        }
    }
}

void PictureDecodeTest::streamCutShortStillGivesAPicture()
{
    // What arrived is shown, the rest left grey, as Qt's reader does; nothing breaks.
    const QByteArray data = stored(kBackgroundResource);
    const QImage image = decodeJpeg(data.left(data.size() * 2 / 3), kBackgroundSize);
    QCOMPARE(image.size(), kBackgroundSize);
}

void PictureDecodeTest::decodedBytesStayReadable()
{
    // Decoding leaves the bytes it read as they were, whether compiled into the program or
    // held anywhere else, and the same bytes give the same picture again.
    const QByteArray inProgram = stored(kBackgroundResource);
    const QByteArray copy(inProgram.constData(), inProgram.size());
    const QImage first = decodeJpeg(inProgram, kBackgroundSize);
    QVERIFY(!first.isNull());
    QCOMPARE(decodeJpeg(inProgram, kBackgroundSize), first);
    QCOMPARE(decodeJpeg(copy, kBackgroundSize), first);
    QCOMPARE(copy, inProgram);
}

void PictureDecodeTest::unreadableDataGivesNoPicture_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a not a jpeg at all");
    QTest::newRow("header cut short") << stored(kBackgroundResource).left(40);
}

void PictureDecodeTest::unreadableDataGivesNoPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(decodeJpeg(data, kBackgroundSize).isNull());
}

void PictureDecodeTest::pendingDecodeIsHandedOverOnce_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("keptPart");
    QTest::addColumn<QSize>("expected"); // empty: no picture
    QTest::newRow("background at the shown size")
        << QString(kBackgroundResource) << kBackgroundSize << QSize() << kBackgroundSize;
    QTest::newRow("background at 200 %")
        << QString(kBackgroundResource) << kBackgroundSize * 2 << QSize() << kBackgroundSize * 2;
    QTest::newRow("button picture as stored")
        << QString(kButtonPictureResource) << QSize() << QSize() << QSize(335, 800);
    QTest::newRow("button picture, the part the button shows")
        << QString(kButtonPictureResource) << QSize() << kButtonPart << kButtonPart;
    QTest::newRow("a picture the program does not hold")
        << QStringLiteral(":/pictures/missing.jpg") << kBackgroundSize << QSize() << QSize();
}

void PictureDecodeTest::pendingDecodeIsHandedOverOnce()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(QSize, keptPart);
    QFETCH(QSize, expected);
    PendingPicture pending = PendingPicture::decode(resource, size, keptPart);
    QVERIFY(pending.isValid());
    QVERIFY(pending.isFor(resource));
    QVERIFY(pending.isFor(resource, size, keptPart));
    QVERIFY(!pending.isFor(resource, size + QSize(1, 1), keptPart));
    QVERIFY(!pending.isFor(resource, size, keptPart + QSize(1, 1)));
    QVERIFY(!pending.isFor(QStringLiteral(":/pictures/other.jpg"), size, keptPart));
    const QImage image = pending.take();
    QCOMPARE(image.isNull(), expected.isEmpty());
    if (!expected.isEmpty()) QCOMPARE(image.size(), expected);
    // Handed over, it holds nothing more, and neither does one never started.
    QVERIFY(!pending.isValid());
    QVERIFY(!pending.isFor(resource));
    QVERIFY(pending.take().isNull());
    QVERIFY(PendingPicture().take().isNull());
}

QTEST_GUILESS_MAIN(PictureDecodeTest)
#include "picture_decode_test.moc"
