#pragma once

class QAbstractScrollArea;
class QWidget;

namespace rotasi {

// The width of a window's frame, borders included: its own once it has one, otherwise that
// of the main window, whose decorations it will share.
int framedWidth(const QWidget& window, const QWidget& main);

// Widens a window of its own so that a view spanning the width of its layout shows
// contents this wide whole, with room beside them for the view's vertical scroll bar, as
// far as the available width of the main window's screen goes, frame included. A window
// already as wide keeps its width, so a width the person chose is not taken back, but none
// stays wider than the screen; a shown window that the wider frame pushes past the
// screen's right edge moves left onto it.
void widenForView(
    QWidget& window, const QAbstractScrollArea& view, int contentsWidth, const QWidget& main);

} // namespace rotasi
