// The replay driver types whatever a person can: every character reaches the text box as
// a key press, the way a keyboard or an input method delivers it.

#include "driver/window_driver.h"
#include "ui/rotasi.h"

#include <QLineEdit>
#include <QTest>

using namespace rotasi;

namespace {

// The text of every key press that reaches a widget.
class KeyPresses : public QObject {
public:
    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) texts << static_cast<QKeyEvent*>(event)->text();
        return false;
    }
};

} // namespace

class DriverTest : public QObject {
    Q_OBJECT

private slots:
    void typesAnyTextKeyByKey_data();
    void typesAnyTextKeyByKey();
};

void DriverTest::typesAnyTextKeyByKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keys");
    QTest::newRow("ASCII number") << QStringLiteral("-1.5e3") << 6;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << 2;
    QTest::newRow("full-width digits") << QStringLiteral("\uff11\uff12") << 2;
    QTest::newRow("Latin-1 letter") << QStringLiteral("2\u00f1") << 2;
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200f12") << 3;
    QTest::newRow("combining accent") << QStringLiteral("e\u0301") << 1;
    QTest::newRow("outside the basic plane") << QStringLiteral("3\U0001d7d1") << 2;
    QTest::newRow("blanks") << QStringLiteral(" 4 ") << 3;
}

void DriverTest::typesAnyTextKeyByKey()
{
    QFETCH(QString, text);
    QFETCH(int, keys);

    Rotasi window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("sx"));
    box->setText(QStringLiteral("old"));
    KeyPresses presses;
    box->installEventFilter(&presses);

    WindowDriver(window).type(QStringLiteral("sx"), text);
    QCOMPARE(box->text(), text);
    // After the keys that empty the box, one press per character as the user sees it.
    QVERIFY(presses.texts.size() > keys);
    QCOMPARE(presses.texts.mid(presses.texts.size() - keys).join(QString()), text);
}

QTEST_MAIN(DriverTest)
#include "driver_test.moc"
