#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace rotasi {

// The interface's language for a list of wanted languages, most wanted first ("id-ID",
// "en-GB", ...): "id" whenever any of them is Indonesian, otherwise "en".
QString interfaceLanguage(const QStringList& uiLanguages);

// Installs the translation of the system's language (QLocale::system().uiLanguages()):
// Indonesian whenever it asks for Indonesian, English otherwise.
void installTranslations(QCoreApplication& app);

// Installs the translation of one language ("id" or "en") in place of the one before.
void installTranslations(QCoreApplication& app, const QString& language);

} // namespace rotasi
