// The program in the system's language. CTest runs this twice, under LANG=id_ID.UTF-8 and
// under LANG=en_US.UTF-8 with LANGUAGE, LC_ALL and LC_MESSAGES unset; ROTASI_LANGUAGE names
// the language that must come out. Every text the program writes itself is compared with
// the same text in the other language: it must differ, except the few that are the same
// letters in both; the designed captions must be identical.

#include "driver/window_driver.h"
#include "runtime/failure.h"
#include "start_triangle.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/rotasi.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace rotasi;

namespace {

using Texts = QMap<QString, QString>;

// Captions fixed by the window's design: the same in every language.
const std::pair<const char*, const char*> kDesigned[] = {
    { "cmd_translasi text", "Translasi" },
    { "cmd_skala text", "Skala" },
    { "cmd_refleksi text", "Refleksi" },
    { "cmd_rotasi text", "Rotasi" },
    { "cmd_shear text", "shear" },
    { "cmd_reset text", "resset" },
    // A button is read by its caption.
    { "cmd_translasi name", "Translasi" },
    { "cmd_skala name", "Skala" },
    { "cmd_refleksi name", "Refleksi" },
    { "cmd_rotasi name", "Rotasi" },
    { "cmd_shear name", "shear" },
    { "cmd_reset name", "resset" },
    { "Option1 text", "X" },
    { "Option2 text", "Y" },
    { "caption at start", "2760,3600" },
    { "caption read-out", "KoordinaT Form = 4500,1500 ------ Koordinat Kartesius = 900,1260" },
};

// Written by the program but the same letters in both languages.
bool sameInBothLanguages(const QString& key)
{
    static const QStringList neutral { "trx placeholder", "try placeholder", "sx placeholder",
        "sy placeholder", "txt_shx placeholder", "txt_shy placeholder", "scene description" };
    return neutral.contains(key);
}

QString withoutShortcut(const QString& menuText)
{
    return menuText.section(QLatin1Char('\t'), 0, 0);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void languageFromTheWantedList_data();
    void languageFromTheWantedList();
    void systemLocaleChoosesTheLanguage();
    void everyTextInTheLanguage();
    void placeholdersFitTheirBoxes();

private:
    Texts textsOfTheWindow();
    QString expected_;
};

void LanguageTest::initTestCase()
{
    expected_ = qEnvironmentVariable("ROTASI_LANGUAGE");
    QVERIFY2(expected_ == QLatin1String("id") || expected_ == QLatin1String("en"),
        "ROTASI_LANGUAGE must be id or en");
    installTranslations(*QCoreApplication::instance());
}

void LanguageTest::languageFromTheWantedList_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("language");
    QTest::newRow("Indonesian") << QStringList { "id-ID", "id" } << "id";
    QTest::newRow("Indonesian, no region") << QStringList { "id" } << "id";
    QTest::newRow("English") << QStringList { "en-US", "en" } << "en";
    QTest::newRow("German") << QStringList { "de-DE", "de" } << "en";
    QTest::newRow("French, then Indonesian") << QStringList { "fr-FR", "id-ID" } << "id";
    QTest::newRow("English before Indonesian") << QStringList { "en-GB", "id-ID" } << "id";
    QTest::newRow("underscore tag") << QStringList { "id_ID" } << "id";
    // Java, and so Android and some of its web views, still says "in" for Indonesian.
    QTest::newRow("old code with region") << QStringList { "in-ID" } << "id";
    QTest::newRow("old code") << QStringList { "en-US", "in" } << "id";
    QTest::newRow("a language that only starts with i-n") << QStringList { "inh" } << "en";
    QTest::newRow("a language that only starts with i-d") << QStringList { "idx" } << "en";
    QTest::newRow("C locale") << QStringList { "C" } << "en";
    QTest::newRow("nothing") << QStringList {} << "en";
}

void LanguageTest::languageFromTheWantedList()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, language);
    QCOMPARE(interfaceLanguage(wanted), language);
}

void LanguageTest::systemLocaleChoosesTheLanguage()
{
    QVERIFY2(qEnvironmentVariableIsEmpty("LANGUAGE"), "the test needs LANGUAGE unset");
    QCOMPARE(interfaceLanguage(QLocale::system().uiLanguages()), expected_);
}

Texts LanguageTest::textsOfTheWindow()
{
    Texts texts;
    auto window = std::make_unique<Rotasi>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return texts;

    texts.insert(QStringLiteral("caption at start"), window->windowTitle());
    texts.insert(QStringLiteral("Rotasi description"), window->accessibleDescription());
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        texts.insert(name + QStringLiteral(" name"), accessible->text(QAccessible::Name));
        texts.insert(
            name + QStringLiteral(" description"), accessible->text(QAccessible::Description));
        if (!child->toolTip().isEmpty())
            texts.insert(name + QStringLiteral(" tooltip"), child->toolTip());
        if (auto* box = qobject_cast<QLineEdit*>(child))
            texts.insert(name + QStringLiteral(" placeholder"), box->placeholderText());
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            texts.insert(name + QStringLiteral(" text"), button->text());
        if (auto* label = qobject_cast<QLabel*>(child))
            texts.insert(name + QStringLiteral(" text"), label->text());
    }

    // The text boxes' own menu.
    std::unique_ptr<QMenu> menu(window->findChild<QLineEdit*>("trx")->createStandardContextMenu());
    int item = 0;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.insert(QStringLiteral("menu %1").arg(item++), withoutShortcut(action->text()));
    }

    // What a screen reader offers to do with a button.
    QAccessibleActionInterface* actions
        = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("cmd_skala"))
              ->actionInterface();
    for (const QString& action : actions->actionNames()) {
        texts.insert(QStringLiteral("action ") + action, actions->localizedActionName(action));
        texts.insert(QStringLiteral("action description ") + action,
            actions->localizedActionDescription(action));
    }

    // A failure as the person sees it: the message box, its title and its button.
    WindowDriver driver(*window);
    driver.type(QStringLiteral("sx"), QStringLiteral("1e38"));
    QTimer::singleShot(0, this, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        texts.insert(QStringLiteral("failure title"), box->windowTitle());
        texts.insert(QStringLiteral("failure message"), box->text());
        for (QAbstractButton* button : box->buttons())
            texts.insert(QStringLiteral("failure button"), button->text());
        box->accept();
    });
    driver.click(QStringLiteral("cmd_skala"));
    for (FailureKind kind :
        { FailureKind::Overflow, FailureKind::Invalid, FailureKind::DivisionByZero }) {
        const QString name = QString::fromLatin1(kindName(kind));
        texts.insert(QStringLiteral("message ") + name,
            failureText(window->session(), QStringLiteral("Skala"), Failure(kind, "")));
        texts.insert(QStringLiteral("message with box ") + name,
            failureText(
                window->session(), QStringLiteral("Skala"), Failure(kind, "", "txt_sudut")));
    }

    // The hints beside the boxes, one of each kind.
    driver.type(QStringLiteral("sx"), QStringLiteral("1,5"));
    driver.type(QStringLiteral("sy"), QStringLiteral("5 px"));
    driver.click(QStringLiteral("cmd_skala"));
    driver.type(QStringLiteral("txt_shx"), QStringLiteral("x=5"));
    driver.type(QStringLiteral("txt_shy"), QStringLiteral("abc"));
    driver.click(QStringLiteral("cmd_shear"));
    for (const char* box : { "sx", "sy", "txt_shx", "txt_shy" }) {
        const auto* bubble = window->findChild<const QLabel*>(QStringLiteral("hint_") + box);
        texts.insert(QStringLiteral("hint ") + box, bubble ? bubble->text() : QString());
    }

    driver.move(QPoint(300, 100));
    texts.insert(QStringLiteral("caption read-out"), window->windowTitle());
    // The next window opens here, where a move to the same point would be no move at all.
    driver.move(QPoint(-1000, -1000));
    return texts;
}

void LanguageTest::everyTextInTheLanguage()
{
    const Texts texts = textsOfTheWindow();
    const QString other = expected_ == QLatin1String("id") ? "en" : "id";
    installTranslations(*QCoreApplication::instance(), other);
    const Texts otherTexts = textsOfTheWindow();
    installTranslations(*QCoreApplication::instance(), expected_);

    QVERIFY(texts.contains("failure button"));
    QCOMPARE(texts.keys(), otherTexts.keys());
    for (const auto& [key, caption] : kDesigned) {
        QCOMPARE(texts.value(key), QString::fromUtf8(caption));
        QCOMPARE(otherTexts.value(key), QString::fromUtf8(caption));
    }
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QVERIFY2(!it.value().trimmed().isEmpty(), qPrintable(it.key()));
        const bool designed = std::any_of(std::begin(kDesigned), std::end(kDesigned),
            [&](const auto& entry) { return it.key() == QLatin1String(entry.first); });
        if (designed || sameInBothLanguages(it.key())) {
            QCOMPARE(otherTexts.value(it.key()), it.value());
        } else {
            QVERIFY2(otherTexts.value(it.key()) != it.value(),
                qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        }
    }

    // A few texts by their translation.
    const bool indonesian = expected_ == QLatin1String("id");
    QCOMPARE(texts.value("trx name"), indonesian ? "Translasi x" : "Translation x");
    QCOMPARE(texts.value("scene name"), indonesian ? "Segitiga" : "Triangle");
    QCOMPARE(texts.value("scene description"), QString::fromLatin1(kStartCorners));
    QCOMPARE(texts.value("Label1 text"), indonesian ? "Tim Geometri" : "Geometry Team");
    QCOMPARE(texts.value("failure button"), indonesian ? "Oke" : "OK");
    QCOMPARE(texts.value("failure message"),
        indonesian ? "Skala tidak dapat dilakukan dengan bilangan di kotak “x”: ada bilangan yang "
                     "terlalu besar. Segitiga tidak diubah."
                   : "Skala could not be done with the number in box “x”: a number is too "
                     "large. The triangle was not changed.");
    QVERIFY(texts.values().contains(indonesian ? "&Salin" : "&Copy"));
    QCOMPARE(texts.value("hint sx"),
        indonesian ? "Dibaca sebagai 1. Untuk 1,5, ketik 1.5."
                   : "Read as 1. To mean 1,5, type 1.5.");
    QCOMPARE(texts.value("hint txt_shx"),
        indonesian ? "Dibaca sebagai 0: teks tidak diawali angka. Ketik angkanya saja, misalnya 5."
                   : "Read as 0: the text does not begin with a number. Type just the number, "
                     "such as 5.");
}

void LanguageTest::placeholdersFitTheirBoxes()
{
    for (const QString& language : { QStringLiteral("id"), QStringLiteral("en") }) {
        installTranslations(*QCoreApplication::instance(), language);
        Rotasi window;
        for (const char* name : kBoxNames) {
            auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth
                = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
            // The box draws its text 2 pixels in from each side of its contents.
            const int room
                = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width()
                - 2 * 2;
            const int needed = box->fontMetrics().horizontalAdvance(box->placeholderText());
            QVERIFY2(needed <= room,
                qPrintable(QStringLiteral("%1 in %2: %3 of %4 pixels")
                               .arg(box->placeholderText(), QString::fromLatin1(name))
                               .arg(needed)
                               .arg(room)));
        }
    }
    installTranslations(*QCoreApplication::instance(), expected_);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
