#pragma once

#include <QPixmap>
#include <QWidget>

namespace rotasi {

// The background picture, stretched to its control, and the source of pointer moves
// over it.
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
    QPixmap picture_;
};

} // namespace rotasi
