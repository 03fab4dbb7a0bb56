#include "picture_box.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace rotasi {

namespace {

// The decoder scales while it decodes, straight to the size shown, once. At the top
// quality the JPEG reader smooths its last step, which keeps the faint grid lines, and
// that is also its quickest smooth path.
QPixmap decodedAtSize(const QString& resource, QSize logicalSize, qreal pixelRatio)
{
    QImageReader reader(resource);
    reader.setQuality(100);
    reader.setScaledSize(logicalSize * pixelRatio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

} // namespace

PictureBox::PictureBox(const QString& resource, QRect geometry, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(geometry);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    picture_ = decodedAtSize(resource, geometry.size(), devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position());
}

} // namespace rotasi
