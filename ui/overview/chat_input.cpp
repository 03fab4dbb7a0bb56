#include "chat_input.h"

#include "overview/class_overview.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace rotasi {

namespace {

// The core reads kLargestChat bytes; one more tells it the text was longer.
constexpr qint64 kMostRead = qint64(kLargestChat) + 1;

// A file's bytes as UTF-8 text: a UTF-16 or UTF-32 file (found by its byte order mark)
// decoded, anything else as it is.
QByteArray asUtf8(QByteArray bytes)
{
    const std::optional<QStringConverter::Encoding> encoding
        = QStringConverter::encodingForData(bytes);
    if (!encoding || *encoding == QStringConverter::Utf8) return bytes;
    QStringDecoder decode(*encoding);
    const QString text = decode(bytes);
    return text.toUtf8().left(kMostRead);
}

void append(std::string& text, const QByteArray& bytes)
{
    const qint64 room = kMostRead - qint64(text.size());
    text.append(bytes.constData(), std::size_t(qMin(room, qint64(bytes.size()))));
}

} // namespace

ChatInput pastedChat(const QString& text)
{
    ChatInput input;
    // Converted a part at a time: a paste of many megabytes is not copied whole first.
    constexpr qsizetype kPart = 1 << 20;
    for (qsizetype at = 0; at < text.size() && qint64(input.text.size()) < kMostRead;) {
        qsizetype length = qMin(kPart, text.size() - at);
        // A character of two halves stays whole.
        if (text[at + length - 1].isHighSurrogate() && at + length < text.size()) ++length;
        append(input.text, QStringView(text).mid(at, length).toUtf8());
        at += length;
    }
    return input;
}

ChatInput chatFiles(const QStringList& paths)
{
    ChatInput input;
    for (const QString& path : paths) {
        QFile file(path);
        // A pipe or a device could be read for ever, or wait for ever: only files.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            input.unopened << QFileInfo(path).fileName();
            continue;
        }
        if (qint64(input.text.size()) >= kMostRead) continue;
        if (!input.text.empty()) input.text += '\n';
        append(input.text, asUtf8(file.read(kMostRead - qint64(input.text.size()))));
    }
    return input;
}

} // namespace rotasi
