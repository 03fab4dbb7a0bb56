#include "print_texts.h"

#include <QCoreApplication>

namespace rotasi {

QString PrintTexts::print()
{
    return QCoreApplication::translate("Print", "Print", "print");
}

QString PrintTexts::saveAsPdf()
{
    return QCoreApplication::translate("Print", "Save as PDF", "save as PDF");
}

QString PrintTexts::pdfFilter()
{
    //: The file dialog's choice; keep the pattern in brackets as it is.
    return QCoreApplication::translate("Print", "PDF files (*.pdf)", "PDF filter");
}

QString PrintTexts::cannotWrite(const QString& file)
{
    //: %1 is the file's name.
    return QCoreApplication::translate(
        "Print", "The PDF could not be written to %1.", "cannot write")
        .arg(file);
}

QString PrintTexts::cannotPrint()
{
    return QCoreApplication::translate(
        "Print", "The printer could not be used: nothing was printed.", "cannot print");
}

QString PrintTexts::recordTitle()
{
    //: The title of a student's record on paper: the drawing, the task and the log of steps.
    return QCoreApplication::translate("Print", "Record of steps", "record title");
}

QString PrintTexts::nameLine(const QString& name)
{
    //: %1 is the name the student typed beside Send steps.
    return QCoreApplication::translate("Print", "Name: %1", "name line").arg(name);
}

QString PrintTexts::recordFile()
{
    //: The file name offered for a student's record as a PDF.
    return QCoreApplication::translate("Print", "record.pdf", "record file");
}

QString PrintTexts::overviewFile()
{
    //: The file name offered for the class overview as a PDF.
    return QCoreApplication::translate("Print", "class-overview.pdf", "overview file");
}

} // namespace rotasi
