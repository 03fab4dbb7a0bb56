#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace rotasi {

class Rotasi;
class StepModel;

// The log of steps, a window of its own beside the main window: one row per click that
// went through, the operation in the curriculum's notation, its matrix and the corners
// after it, then the composition, with Undo and Redo. Made only when first asked for.
class StepLog : public QWidget {
    Q_OBJECT
public:
    explicit StepLog(Rotasi& window);

    // Follows the main window's record and scene after a click, an undo or a redo.
    void follow();

    // Puts the log beside the main window, where the screen has room, and shows it.
    void showBeside();

private:
    Rotasi& window_;
    StepModel* model_;
    QTableView* table_;
    QLabel* composition_;
    QPushButton* undo_;
    QPushButton* redo_;
};

} // namespace rotasi
