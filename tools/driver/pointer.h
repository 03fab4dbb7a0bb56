#pragma once

#include <QPoint>

class QWidget;

namespace rotasi {

// Moves the pointer to a point of the window's client area, in logical pixels, through
// the window system's path: the move goes to whatever widget lies there, as a real one does.
void movePointer(QWidget* window, QPoint clientPoint);

} // namespace rotasi
