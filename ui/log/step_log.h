#pragma once

#include "ui/print/printing.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rotasi {

class Rotasi;
class QrPanel;
class StepModel;
class StepTable;
class TypesetLine;

// The log of steps, a window of its own beside the main window: a teacher's task and its
// verdict, if any; one row per click that went through, the operation in the curriculum's
// notation, its matrix and the corners after it, each matrix set as a 2 x 2 array in
// brackets and every minus sign a true one; the composition, set alike; Undo and Redo; the
// two links, a task from the triangle as it stands and the steps taken (with the name typed
// beside it, if any; nothing of it is kept between runs), each also as a QR code; and the
// student's record printed or saved as a PDF. Made only when first asked for.
class StepLog : public QWidget {
    Q_OBJECT
public:
    explicit StepLog(Rotasi& window);

    // Follows the main window's record and scene after a click, an undo or a redo.
    void follow();

    // Puts the log beside the main window, where the screen has room, and shows it.
    void showBeside();

    // The student's record on A4 as a PDF, with no dialog; false when it could not be
    // written.
    bool writePdf(const QString& path) const;

private:
    // Puts a link in the link field and on the clipboard, and says so.
    void hand(const QString& link);
    void showVerdict();
    // Wide enough for every column of the table, within the screen, from the start and
    // whenever a step needs more room; it never narrows by itself.
    void fitTable();
    Printout printout() const;
    void print();
    void saveAsPdf();

    Rotasi& window_;
    StepModel* model_;
    StepTable* table_;
    TypesetLine* composition_;
    QPushButton* undo_;
    QPushButton* redo_;
    QLabel* task_;
    QLabel* verdict_;
    QLineEdit* name_;
    QLineEdit* link_;
    QLabel* linkNote_;
    QrPanel* qr_;
};

} // namespace rotasi
