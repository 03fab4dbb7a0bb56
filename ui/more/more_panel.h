#pragma once

#include "form/command.h"
#include "transforms/panel_view.h"

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QLineEdit;
class QPushButton;

namespace rotasi {

struct Control;
class Rotasi;

// The second panel, "More transformations", a window of its own beside the main window:
// built from the core's table of its controls (form/more_design.h) as the designed panel
// is from its own, in the same standard buttons and boxes, and made only when first asked
// for. The main window runs its buttons' commands and reads its boxes as it does the
// designed ones; keys it does not take (F2, F3, undo and redo) go to the main window.
class MorePanel : public QWidget {
    Q_OBJECT
public:
    struct Button {
        QPushButton* button;
        Command command;
        QString caption; // translated
    };

    explicit MorePanel(Rotasi& window);

    // The text boxes in kMoreBoxNames' order; the command buttons in tab order.
    const std::array<QLineEdit*, kMoreBoxCount>& boxes() const { return boxes_; }
    const std::vector<Button>& buttons() const { return buttons_; }

    // Puts the panel beside the main window where the screen has room, shows it and gives
    // it the keyboard.
    void showBeside();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createControl(const Control& control);

    Rotasi& window_;
    std::array<QLineEdit*, kMoreBoxCount> boxes_ {};
    std::vector<Button> buttons_;
    QWidget* first_ = nullptr;
};

} // namespace rotasi
