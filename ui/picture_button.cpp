#include "picture_button.h"

#include "form/design.h"
#include "picture_preload.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace rotasi {

PictureButton::PictureButton(const QString& caption, const QString& pictureResource,
    QColor backColour, QRect geometry, QWidget* parent)
    : QPushButton(caption, parent)
    , pending_(pendingPicture(pictureResource, {}, keptPictureSize(geometry.size())))
    , backColour_(backColour)
{
    setGeometry(geometry);
}

QSize PictureButton::keptPictureSize(QSize buttonSize)
{
    // The frame hides two pixels at each edge; pressing shifts the picture one pixel.
    return buttonSize + QSize(2, 2);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    if (pending_.isValid()) picture_ = pending_.take();
    QStylePainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, backColour_);

    // The picture is centred on the button; what does not fit is cut off.
    painter.save();
    const int frame = kPictureButtonFramePixels;
    painter.setClipRect(area.adjusted(frame, frame, -frame, -frame));
    const QSize pictureSize = picture_.deviceIndependentSize().toSize();
    const QPoint pictureTopLeft
        = area.center() - QPoint(pictureSize.width(), pictureSize.height()) / 2;
    const int pressedShift = isDown() ? 1 : 0;
    painter.drawImage(pictureTopLeft + QPoint(pressedShift, pressedShift), picture_);
    painter.restore();

    // A raised frame, sunken while pressed.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.setPen(isDown() ? dark : light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(isDown() ? light : dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area.translated(pressedShift, pressedShift), Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area.adjusted(3, 3, -3, -3);
        focus.backgroundColor = backColour_;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace rotasi
