#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace rotasi {

class Rotasi;

// Acts on a shown Rotasi window as a person would, through Qt's event simulation.
// Controls are named as on the window; a wrong name is a programming error here.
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
    // A key press to the focused control.
    void key(int key);
    // The pointer moves to a point of the client area, in logical pixels.
    void move(QPoint clientPoint);

    static bool isTextBox(const QString& name);
    static bool isCommandButton(const QString& name);
    static bool isOptionButton(const QString& name);

private:
    QWidget* control(const QString& name) const;
    void clearBox(QWidget* box);

    Rotasi& window_;
};

} // namespace rotasi
