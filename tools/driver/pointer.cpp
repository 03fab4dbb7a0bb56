#include "pointer.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

namespace rotasi {

void movePointer(QWidget* window, QPointF clientPoint)
{
    // QTest::mouseMove treats the point (0, 0) as "the centre", so the move is handed to
    // the window system layer directly.
    QWindow* handle = window->windowHandle();
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(handle, clientPoint, handle->mapToGlobal(clientPoint), Qt::NoButton,
        Qt::NoButton, QEvent::MouseMove, Qt::NoModifier, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

} // namespace rotasi
