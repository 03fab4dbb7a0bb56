#pragma once

#include <QPointF>

class QWidget;

namespace rotasi {

// Moves the pointer to a point of the window's client area, in logical pixels, through
// the window system's path: the move goes to whatever widget lies there, as a real one does.
// On a scaled screen a point may lie between two logical pixels, as a real pointer's does.
void movePointer(QWidget* window, QPointF clientPoint);

} // namespace rotasi
