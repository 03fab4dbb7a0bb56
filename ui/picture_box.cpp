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

void PictureBox::takePicture()
{
    if (!pending_.isValid()) return;
    picture_ = pending_.take();
    picture_.setDevicePixelRatio(pixelRatio_);
}

// Waited for before the window's first paint rather than during it: by then the decode
// has given back its working memory (the progressive background's coefficients, 5.8 MB),
// which would otherwise still be held while the first paint takes the window's own.
void PictureBox::showEvent(QShowEvent* event)
{
    takePicture();
    QWidget::showEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    takePicture();
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position());
}

} // namespace rotasi
