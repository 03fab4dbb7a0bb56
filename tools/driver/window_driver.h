#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace rotasi {

class Rotasi;

// Acts on a shown Rotasi window as a person would, through Qt's event simulation.
// Controls are named as on the window or on the second panel, which is opened first with
// its key (F3) when it is not open; a wrong name is a programming error here.
class WindowDriver {
public:
    explicit WindowDriver(Rotasi& window);

    // Clicks into the text box and replaces its content by typing, key by key; any text,
    // in any script.
    void type(const QString& box, const QString& text);
    // Clicks into the text box and replaces its content with text from the clipboard.
    void paste(const QString& box, const QString& text);
    // A mouse click on the centre of a command or option button.
    void click(const QString& button);
    // A key press to the focused control of the window last acted in: the second panel
    // after a control of it was typed into or clicked, the main window before and after
    // one of its own was.
    void key(int key);
    // The pointer moves to a point of the client area, in logical pixels.
    void move(QPoint clientPoint);

    // The window last acted in: the main window until a control of the second panel is
    // typed into or clicked.
    QWidget& front() const { return *front_; }

    // Whether a control of that name is on the designed panel or the second one.
    static bool isTextBox(const QString& name);
    static bool isCommandButton(const QString& name);
    static bool isOptionButton(const QString& name);

private:
    QWidget* control(const QString& name);
    void openMorePanel() const;
    void clearBox(QWidget* box);

    Rotasi& window_;
    QWidget* front_;
};

} // namespace rotasi
