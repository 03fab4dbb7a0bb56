#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace rotasi {

// A printout: paints its pages on a device set to A4 at 96 dots an inch (PrintSheet);
// false when the device failed.
using Printout = std::function<bool(QPagedPaintDevice&)>;

// Writes the printout to a PDF file on A4, with no dialog; false when it could not.
bool writePdf(const QString& path, const QString& title, const Printout& printout);

// "Save as PDF": asks where, with `suggested` as the file's name, and writes the PDF there;
// a file that cannot be written is said in a message.
void saveAsPdf(
    QWidget* parent, const QString& suggested, const QString& title, const Printout& printout);

// "Print": Qt's print dialog, on A4 unless the person chooses otherwise, then the printout
// on the printer chosen; a printer that fails is said in a message.
void printWithDialog(QWidget* parent, const QString& title, const Printout& printout);

} // namespace rotasi
