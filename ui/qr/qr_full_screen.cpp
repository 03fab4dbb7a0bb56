#include "qr_full_screen.h"

#include "qr_texts.h"
#include "qr_view.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace rotasi {

QrFullScreen::QrFullScreen(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , view_(new QrView(this))
{
    setObjectName(QStringLiteral("qr_full_screen"));
    setWindowTitle(QrTexts::title());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    view_->setObjectName(QStringLiteral("qr_full_screen_code"));
    view_->setAccessibleName(QrTexts::title());
    // Clicks reach the window, which closes.
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

void QrFullScreen::showCode(const LinkCode& code)
{
    view_->setCode(code);
    showFullScreen();
    raise();
    activateWindow();
}

void QrFullScreen::keyPressEvent(QKeyEvent*)
{
    close();
}

void QrFullScreen::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace rotasi
