#pragma once

#include <QCoreApplication>
#include <QString>

namespace rotasi {

// A text kept in a table to be translated where it is shown: its English source and its
// disambiguation, as QT_TRANSLATE_NOOP3 marks them for lupdate.
struct SourceText {
    const char* source;
    const char* disambiguation;
};

inline QString translated(const char* context, const SourceText& text)
{
    return QCoreApplication::translate(context, text.source, text.disambiguation);
}

} // namespace rotasi
