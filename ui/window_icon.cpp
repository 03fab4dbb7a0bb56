#include "window_icon.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace rotasi {

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString file = QStringLiteral(":/icons/rotasi-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

// Waits for the window's first paint, then sets the icon once the frame is out.
class IconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, window = static_cast<QWidget*>(watched)] {
                const QIcon icon = programIcon();
                if (!icon.isNull()) window->setWindowIcon(icon);
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setIconAfterFirstFrame(QWidget& window)
{
    window.installEventFilter(new IconAfterFirstFrame(&window));
}

} // namespace rotasi
