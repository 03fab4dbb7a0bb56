#pragma once

#include <QPixmap>
#include <QPushButton>

namespace rotasi {

// A push button painted in its own back colour, showing its picture unscaled and
// clipped to the button, with its caption over it.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(
        const QString& caption, const QString& pictureResource, QColor backColour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor backColour_;
};

} // namespace rotasi
