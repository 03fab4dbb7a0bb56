#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace rotasi {

class QrFullScreen;
class QrView;

// Below a link the log made: the link as a QR code, with a button that shows it full
// screen; or, for a link that is only a query (no page address) or too long for any code,
// a sentence saying why there is none. Hidden until the first link. Its children are
// named from `name` ("steps_qr", "steps_qr_full_screen", "steps_qr_note").
class QrPanel : public QWidget {
    Q_OBJECT
public:
    QrPanel(const QString& name, QWidget* parent);

    void showLink(const QString& link);
    const QrView& view() const { return *view_; }
    // The full-screen window, or null until it is first asked for.
    QrFullScreen* fullScreen() const { return fullScreen_; }
    void showFullScreen();

private:
    QrView* view_;
    QPushButton* fullScreenButton_;
    QLabel* note_;
    QrFullScreen* fullScreen_ = nullptr;
};

} // namespace rotasi
