#pragma once

#include "link_code.h"

#include <QWidget>
#include <optional>

namespace rotasi {

// A link's QR code, painted at the largest whole number of pixels a module that its room
// allows (never fewer than two), centred, black on white: whole pixels keep every module's
// edges sharp, which a phone's camera needs from across a classroom.
class QrView : public QWidget {
    Q_OBJECT
public:
    explicit QrView(QWidget* parent);

    void setCode(std::optional<LinkCode> code);
    const std::optional<LinkCode>& code() const { return code_; }
    // The pixels a module takes as painted now.
    int scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<LinkCode> code_;
    // The picture at the scale last painted.
    mutable QImage painted_;
};

} // namespace rotasi
