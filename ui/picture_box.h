#pragma once

#include "jpeg/pending_picture.h"

#include <QImage>
#include <QWidget>

namespace rotasi {

// The background picture, stretched to its control, and the source of pointer moves
// over it. The picture is decoded on another thread at the size shown and waited for
// only when the control is first shown (or painted, unshown).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, QRect geometry, QWidget* parent);

signals:
    void mouseMoved(QPointF position);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void takePicture();

    PendingPicture pending_;
    qreal pixelRatio_ = 1;
    QImage picture_;
};

} // namespace rotasi
