#include "overview_texts.h"

#include "record/log_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace rotasi {

OverviewPatterns overviewPatterns()
{
    OverviewPatterns patterns(kOverviewSentences);
    for (std::size_t index = 0; index < kOverviewSentences.sentences.size(); ++index) {
        const Sentence& sentence = kOverviewSentences.sentences[index];
        patterns.set(index,
            QCoreApplication::translate(kOverviewSentences.context, sentence.source, sentence.key)
                .toStdString());
    }
    return patterns;
}

QString OverviewTexts::title()
{
    //: The window that shows a whole class's answers read from a chat.
    return QCoreApplication::translate("OverviewWindow", "Class overview", "title");
}

QString OverviewTexts::prompt()
{
    return QCoreApplication::translate("OverviewWindow",
        "Paste the class chat or the links, drop chat exports here, or open them. Nothing is "
        "sent anywhere.",
        "prompt");
}

QString OverviewTexts::paste()
{
    //: Reads the text on the clipboard.
    return QCoreApplication::translate("OverviewWindow", "Paste", "paste");
}

QString OverviewTexts::open()
{
    return QCoreApplication::translate("OverviewWindow", "Open…", "open");
}

QString OverviewTexts::openTitle()
{
    return QCoreApplication::translate(
        "OverviewWindow", "Open chat exports or files of links", "open title");
}

QString OverviewTexts::fileFilter()
{
    //: The file dialog's choices; keep the patterns in brackets as they are.
    return QCoreApplication::translate(
        "OverviewWindow", "Chat exports and text files (*.txt);;All files (*)", "file filter");
}

QString OverviewTexts::reading()
{
    return QCoreApplication::translate("OverviewWindow", "Reading…", "reading");
}

QString OverviewTexts::cannotOpen(const QString& file)
{
    //: %1 is the file's name.
    return QCoreApplication::translate("OverviewWindow", "%1 could not be opened.", "cannot open")
        .arg(file);
}

QString OverviewTexts::failed()
{
    return QCoreApplication::translate(
        "OverviewWindow", "The overview could not be made from this text.", "failed");
}

QString OverviewTexts::taskHeading(const std::string& target, const std::string& summary)
{
    const QString said = QString::fromStdString(summary);
    const QStringList numbers = QString::fromStdString(target).split(QLatin1Char(','));
    if (numbers.size() != 6) return said;
    const QString corners
        = QStringLiteral("A′(%1, %2), B′(%3, %4), C′(%5, %6)")
              .arg(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    //: Above a task's rows: %1 the target's corners, %2 how many reached it.
    return QCoreApplication::translate("OverviewWindow", "Target %1: %2", "task heading")
        .arg(QString::fromStdString(logText(corners.toStdString())), said);
}

} // namespace rotasi
