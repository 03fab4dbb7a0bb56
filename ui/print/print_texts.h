#pragma once

#include <QString>

namespace rotasi {

// The words of printing and of a PDF, in the user's language.
class PrintTexts {
public:
    static QString print();
    static QString saveAsPdf();
    static QString pdfFilter();
    static QString cannotWrite(const QString& file);
    static QString cannotPrint();
    // The student's record: its title, the name line, and the file name a PDF is offered.
    static QString recordTitle();
    static QString nameLine(const QString& name);
    static QString recordFile();
    static QString overviewFile();
};

} // namespace rotasi
