#pragma once

// What a PDF the program wrote says, read back by poppler-utils, as a person would read the
// paper: its text page by page, and a page as a picture.

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The text of each page as pdftotext lays it out (a table's row on a line, a cell of several
// lines below it), no-break spaces as blanks; nothing when it cannot be read.
inline QStringList pdfPages(const QString& path)
{
    QProcess reader;
    reader.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.replace(QChar(0x00a0), QLatin1Char(' '));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The first page at 60 dots an inch, as pdftoppm renders it.
inline QImage pdfFirstPage(const QString& path)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("page"));
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
            QStringLiteral("-singlefile"), path, picture });
    if (!renderer.waitForFinished(60000) || renderer.exitCode() != 0) return {};
    return QImage(picture + QStringLiteral(".png"));
}
