#include "picture_box.h"

#include "picture_preload.h"

#include <QMouseEvent>
#include <QPainter>

namespace rotasi {

PictureBox::PictureBox(const QString& resource, QRect geometry, QWidget* parent)
    : QWidget(parent)
    , pixelRatio_(devicePixelRatioF())
{
    setGeometry(geometry);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Decoded once, straight to the size shown in device pixels.
    pending_ = pendingPicture(resource, geometry.size() * pixelRatio_);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (pending_.isValid()) {
        picture_ = pending_.take();
        picture_.setDevicePixelRatio(pixelRatio_);
    }
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position());
}

} // namespace rotasi
