#include "language.h"

#include "runtime/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace rotasi {

namespace {

// Qt's own texts that this window shows. Debian ships no Indonesian catalogue of Qt, so
// ours carries them; they are listed here only so that lupdate keeps them in the .ts files.
[[maybe_unused]] constexpr const char* kQtTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Press"),
    QT_TRANSLATE_NOOP("QAccessibleActionInterface", "SetFocus"),
    QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Toggle"),
    QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Triggers the action"),
    QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Sets the focus"),
    QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Toggles the state"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
};

QPointer<QTranslator> installed;

} // namespace

QString interfaceLanguage(const QStringList& uiLanguages)
{
    return QString::fromLatin1(
        rotasi::interfaceLanguage(uiLanguages.join(QLatin1Char(',')).toStdString()));
}

void installTranslations(QCoreApplication& app)
{
    installTranslations(app, interfaceLanguage(QLocale::system().uiLanguages()));
}

void installTranslations(QCoreApplication& app, const QString& language)
{
    if (installed) {
        app.removeTranslator(installed);
        delete installed.data();
    }
    installed = new QTranslator(&app);
    // Compiled from translations/ into the resources at build time.
    if (!installed->load(QStringLiteral(":/i18n/rotasi_%1.qm").arg(language)))
        qWarning("no translation for language %s", qPrintable(language));
    app.installTranslator(installed);
}

} // namespace rotasi
