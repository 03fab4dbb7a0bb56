#pragma once

#include "jpeg/pending_picture.h"

#include <QImage>
#include <QWidget>

namespace rotasi {

// The background picture, stretched to its control, and the source of pointer moves
// over it. The picture is decoded on another thread at the size shown and waited for
// only when it is first painted.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, QRect geometry, QWidget* parent);

signals:
    void mouseMoved(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PendingPicture pending_;
    qreal pixelRatio_ = 1;
    QImage picture_;
};

} // namespace rotasi
