#include "qr_view.h"

#include <QPainter>

namespace rotasi {

namespace {

// Pixels a module takes where the room allows: a code of a long link still fits a
// window beside the main one, and full screen takes as many as the screen has.
constexpr int kQrShownScale = 4;
constexpr int kQrLeastScale = 2;

} // namespace

QrView::QrView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrView::setCode(std::optional<LinkCode> code)
{
    code_ = std::move(code);
    painted_ = QImage();
    updateGeometry();
    update();
}

int QrView::scale() const
{
    if (!code_) return 0;
    return qMax(kQrLeastScale, qMin(width(), height()) / code_->size());
}

QSize QrView::sizeHint() const
{
    const int side = code_ ? code_->size() * kQrShownScale : 0;
    return { side, side };
}

QSize QrView::minimumSizeHint() const
{
    const int side = code_ ? code_->size() * kQrLeastScale : 0;
    return { side, side };
}

void QrView::paintEvent(QPaintEvent*)
{
    if (!code_) return;
    const int now = scale();
    if (painted_.width() != code_->size() * now) painted_ = code_->image(now);
    QPainter painter(this);
    painter.drawImage(
        QPoint((width() - painted_.width()) / 2, (height() - painted_.height()) / 2), painted_);
}

} // namespace rotasi
