#include "printing.h"

#include "print_texts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace rotasi {

namespace {

// Every size of a printout is in pixels of 96 an inch.
constexpr int kPrintDotsPerInch = 96;

// A file's name is the person's to choose: said as text, whatever it holds.
void warn(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
        QPageLayout::Millimeter);
}

} // namespace

bool writePdf(const QString& path, const QString& title, const Printout& printout)
{
    QPdfWriter pdf(path);
    pdf.setPageLayout(a4());
    pdf.setResolution(kPrintDotsPerInch);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Rotasi"));
    return printout(pdf);
}

void saveAsPdf(
    QWidget* parent, const QString& suggested, const QString& title, const Printout& printout)
{
    const QString path = QFileDialog::getSaveFileName(
        parent, PrintTexts::saveAsPdf(), suggested, PrintTexts::pdfFilter());
    if (path.isEmpty()) return;
    if (!writePdf(path, title, printout))
        warn(parent, PrintTexts::saveAsPdf(), PrintTexts::cannotWrite(path));
}

void printWithDialog(QWidget* parent, const QString& title, const Printout& printout)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4());
    printer.setResolution(kPrintDotsPerInch);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Rotasi"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(PrintTexts::print());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printout(printer)) warn(parent, PrintTexts::print(), PrintTexts::cannotPrint());
}

} // namespace rotasi
