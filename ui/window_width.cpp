#include "window_width.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace rotasi {

int framedWidth(const QWidget& window, const QWidget& main)
{
    const int own = window.frameGeometry().width() - window.width();
    const int mains = main.frameGeometry().width() - main.width();
    return window.width() + std::max(own, mains);
}

void widenForView(
    QWidget& window, const QAbstractScrollArea& view, int contentsWidth, const QWidget& main)
{
    const QMargins margins = window.layout() ? window.layout()->contentsMargins() : QMargins();
    const int wanted = margins.left() + 2 * view.frameWidth() + contentsWidth
        + view.verticalScrollBar()->sizeHint().width() + margins.right();
    int width = std::max(window.width(), wanted);
    const QScreen* screen = main.screen();
    if (screen)
        width = std::min(width,
            screen->availableGeometry().width() - (framedWidth(window, main) - window.width()));
    if (width == window.width()) return;
    window.resize(width, window.height());
    if (!screen || !window.isVisible()) return;
    const QRect room = screen->availableGeometry();
    const QRect framed = window.frameGeometry();
    if (framed.right() > room.right())
        window.move(std::max(room.left(), room.right() + 1 - framed.width()), framed.top());
}

} // namespace rotasi
