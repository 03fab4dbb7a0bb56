#pragma once

#include "link_code.h"

#include <QWidget>

namespace rotasi {

class QrView;

// A link's QR code over the whole screen, for the classroom's projector: as large as the
// screen allows, on white. Escape, a click or a key closes it.
class QrFullScreen : public QWidget {
    Q_OBJECT
public:
    explicit QrFullScreen(QWidget* parent);

    void showCode(const LinkCode& code);
    const QrView& view() const { return *view_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QrView* view_;
};

} // namespace rotasi
