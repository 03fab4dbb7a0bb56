// Odd and hostile texts pasted into each box of the real window and clicked: each reads
// as its number, or fails with a clear report and changes nothing.

#include "driver/window_driver.h"
#include "runtime/failure.h"
#include "runtime/number_text.h"
#include "scene/scene.h"
#include "scene_checks.h"
#include "transforms/panel_values.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"
#include "ui/rotasi.h"

#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>

using namespace rotasi;

namespace {

struct BoxRow {
    const char* box;
    Box field;
    const char* button;
    void (*handler)(Scene&, const PanelView&);
    const char* neutral; // a value that leaves the triangle where it is
};

// Every box with the button that reads it. The other boxes hold their neutral values, so
// the pasted text alone decides the result.
const BoxRow kBoxes[] = {
    { "trx", Box::trx, "cmd_translasi", translate, "0" },
    { "try", Box::try_, "cmd_translasi", translate, "0" },
    { "sx", Box::sx, "cmd_skala", scale, "1" },
    { "sy", Box::sy, "cmd_skala", scale, "1" },
    { "txt_sudut", Box::txt_sudut, "cmd_rotasi", rotate, "0" },
    { "txt_shx", Box::txt_shx, "cmd_shear", shear, "0" },
    { "txt_shy", Box::txt_shy, "cmd_shear", shear, "0" },
};

} // namespace

Q_DECLARE_METATYPE(std::optional<double>)

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pastedText_data();
    void pastedText();

private:
    std::unique_ptr<Rotasi> window_;
    std::optional<FailureKind> failure_;
    QString failureBox_;
};

void BadInputTest::initTestCase()
{
    window_ = std::make_unique<Rotasi>();
    window_->setFailureReporter([this](const QString&, const Failure& failure) {
        failure_ = failure.kind();
        failureBox_ = QString::fromStdString(failure.box());
    });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void BadInputTest::pastedText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // The number the text must read as; none where it must fail with an overflow.
    QTest::addColumn<std::optional<double>>("number");

    const QString megabyteOfDigits = QStringLiteral("1") + QString(1 << 20, QLatin1Char('0'));
    const QString megabyteOfText = QStringLiteral("2") + QString(1 << 20, QChar(0x05D0));
    const std::tuple<const char*, QString, std::optional<double>> texts[] = {
        { "megabyte of digits", megabyteOfDigits, std::nullopt },
        { "megabyte after a number", megabyteOfText, 2.0 },
        { "multi-byte", QStringLiteral("数字 3"), 0.0 },
        { "right-to-left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD 4"), 0.0 },
        { "number then right-to-left", QStringLiteral("1.5\u200F\u05D0"), 1.5 },
        { "arabic-indic digits", QStringLiteral("\u0663\u0664"), 0.0 },
        { "full-width digits", QStringLiteral("\uFF11\uFF12"), 0.0 },
        { "control characters", QStringLiteral("\u0001\u0002 5"), 0.0 },
        { "nan", QStringLiteral("nan"), 0.0 },
        { "inf", QStringLiteral("inf"), 0.0 },
        { "1e999", QStringLiteral("1e999"), std::nullopt },
        { "-1e999", QStringLiteral("-1e999"), std::nullopt },
        { "1e-999", QStringLiteral("1e-999"), 0.0 },
        { "-0", QStringLiteral("-0"), 0.0 },
        { "0x10", QStringLiteral("0x10"), 0.0 },
        { "+.5", QStringLiteral("+.5"), 0.5 },
        { "5.", QStringLiteral("5."), 5.0 },
        { " 7", QStringLiteral(" 7"), 7.0 },
        { "1,5", QStringLiteral("1,5"), 1.0 },
    };
    for (const BoxRow& row : kBoxes) {
        for (const auto& [name, text, number] : texts) {
            QTest::addRow("%s in %s", name, row.box)
                << QString::fromLatin1(row.box) << text << number;
        }
    }
}

void BadInputTest::pastedText()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, number);

    WindowDriver driver(*window_);
    PanelValues expectedPanel;
    for (const BoxRow& other : kBoxes) {
        window_->findChild<QLineEdit*>(QString::fromLatin1(other.box))
            ->setText(QString::fromLatin1(other.neutral));
        expectedPanel.setText(other.field, other.neutral);
    }
    const BoxRow& row = *std::find_if(std::begin(kBoxes), std::end(kBoxes),
        [&](const BoxRow& candidate) { return box == QLatin1String(candidate.box); });

    // A scene off whole twips and away from the axes, so every transformation shows.
    driver.click(QStringLiteral("cmd_reset"));
    window_->findChild<QLineEdit*>(QStringLiteral("trx"))->setText(QStringLiteral("0.37"));
    driver.click(QStringLiteral("cmd_translasi"));
    window_->findChild<QLineEdit*>(QStringLiteral("trx"))->setText(QStringLiteral("0"));
    const auto before = bitsOf(window_->scene());

    failure_.reset();
    driver.paste(box, text);
    QCOMPARE(window_->findChild<QLineEdit*>(box)->text().size(), text.size());
    driver.click(QString::fromLatin1(row.button));

    if (!number) {
        QCOMPARE(failure_, std::optional(FailureKind::Overflow));
        QCOMPARE(failureBox_, box); // the message names the box the text was pasted into
        QCOMPARE(bitsOf(window_->scene()), before);
        return;
    }
    QVERIFY(!failure_.has_value());
    Scene expected;
    PanelValues moved;
    moved.setText(Box::trx, "0.37");
    translate(expected, moved);
    expectedPanel.setText(row.field, numberText(*number));
    row.handler(expected, expectedPanel);
    QCOMPARE(bitsOf(window_->scene()), bitsOf(expected));
    QVERIFY(triangleFinite(window_->scene()));
}

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
