#pragma once

#include "jpeg/pending_picture.h"

#include <QImage>
#include <QPushButton>

namespace rotasi {

// A push button painted in its own back colour, showing its picture unscaled and
// clipped to the button, with its caption over it. The picture is decoded on another
// thread and waited for only when the button is first painted.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, const QString& pictureResource, QColor backColour,
        QRect geometry, QWidget* parent);

    // How much of the picture, centred, a button of this size can ever show: all inside
    // its frame, pressed or not. The rest is never decoded into memory that stays.
    static QSize keptPictureSize(QSize buttonSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PendingPicture pending_;
    QImage picture_;
    QColor backColour_;
};

} // namespace rotasi
