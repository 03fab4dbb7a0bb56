#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace rotasi {

// What a teacher hands the overview, read without ever holding more than the core reads:
// a paste, or files joined one after the other, to at most kLargestChat bytes and one
// more, so that the core knows there was more and says so. A file saved as UTF-16 (with
// its byte order mark) is read as text too; anything else is taken as it is, for the core
// to judge.
struct ChatInput {
    std::string text;
    // The files that could not be opened: not a file, gone, or not allowed.
    QStringList unopened;
};

ChatInput pastedChat(const QString& text);
ChatInput chatFiles(const QStringList& paths);

} // namespace rotasi
