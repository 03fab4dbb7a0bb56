#pragma once

#include <QLabel>

class QLineEdit;

namespace rotasi {

// A short note beside a text box, drawn like a tooltip, that says how the box's text was
// read. It is no control of the panel: it takes no focus and no clicks, lies over the
// window and goes away at the next key pressed in its box. A screen reader hears it as a
// tooltip that appears.
class HintBubble : public QLabel {
    Q_OBJECT
public:
    HintBubble(QLineEdit& box, QWidget& window);

    // Shows the text beside the box; an empty text hides the bubble.
    void showHint(const QString& text);

    // The bubble's object name for a box: "hint_sx" for the box sx.
    static QString nameFor(const QString& boxName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBesideBox();

    QLineEdit& box_;
};

} // namespace rotasi
