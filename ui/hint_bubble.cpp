#include "hint_bubble.h"

#include "form/design.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QToolTip>

namespace rotasi {

HintBubble::HintBubble(QLineEdit& box, QWidget& window)
    : QLabel(&window)
    , box_(box)
{
    setObjectName(nameFor(box.objectName()));
    setWordWrap(true);
    setMargin(4);
    setFrameShape(QFrame::Box);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    box_.installEventFilter(this);
}

QString HintBubble::nameFor(const QString& boxName)
{
    return QStringLiteral("hint_") + boxName;
}

void HintBubble::showHint(const QString& text)
{
    if (text.isEmpty()) {
        hide();
        return;
    }
    setText(text);
    setAccessibleName(text);
    placeBesideBox();
    raise();
    // Shown again when it was already there, so that a screen reader hears it again.
    hide();
    show();
}

void HintBubble::placeBesideBox()
{
    const QWidget& window = *parentWidget();
    // One line where it fits, wrapped at a tooltip's width where it does not.
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 1;
    const int wrapped = qMin(kHintMaximumWidthPixels, oneLine);
    resize(wrapped, heightForWidth(wrapped));
    const QRect boxRect = box_.geometry();
    QPoint at(boxRect.left(), boxRect.bottom() + 1 + kHintGapPixels);
    if (at.y() + height() > window.height()) at.setY(boxRect.top() - kHintGapPixels - height());
    at.setX(qBound(0, at.x(), qMax(0, window.width() - width())));
    move(at);
}

bool HintBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &box_) {
        if (event->type() == QEvent::KeyPress) hide();
        if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            placeBesideBox();
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace rotasi
