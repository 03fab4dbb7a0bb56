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

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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

    // The rows both front ends' tests read.
    QFile file(QStringLiteral(ROTASI_TEST_DATA "/bad_input.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray rows
        = QJsonDocument::fromJson(file.readAll())[QLatin1String("rows")].toArray();
    QVERIFY(!rows.isEmpty());
    std::vector<std::tuple<QByteArray, QString, std::optional<double>>> texts;
    for (const QJsonValue& row : rows) {
        QString text = row[QLatin1String("text")].toString();
        const QJsonArray repeat = row[QLatin1String("repeat")].toArray();
        if (!repeat.isEmpty()) text += repeat[0].toString().repeated(repeat[1].toInt());
        const QJsonValue reads = row[QLatin1String("reads")];
        texts.emplace_back(row[QLatin1String("name")].toString().toUtf8(), text,
            reads.isNull() ? std::nullopt : std::optional(reads.toDouble()));
    }
    for (const BoxRow& row : kBoxes) {
        for (const auto& [name, text, number] : texts) {
            QTest::addRow("%s in %s", name.constData(), row.box)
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
