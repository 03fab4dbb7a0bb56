#include "qr_panel.h"

#include "qr_full_screen.h"
#include "qr_texts.h"
#include "qr_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rotasi {

QrPanel::QrPanel(const QString& name, QWidget* parent)
    : QWidget(parent)
    , view_(new QrView(this))
    , fullScreenButton_(new QPushButton(QrTexts::fullScreen(), this))
    , note_(new QLabel(this))
{
    setObjectName(name);
    view_->setObjectName(name + QStringLiteral("_code"));
    // At its own size beside its button; full screen takes the whole screen instead.
    view_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    view_->setAccessibleName(QrTexts::title());
    fullScreenButton_->setObjectName(name + QStringLiteral("_full_screen"));
    note_->setObjectName(name + QStringLiteral("_note"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);

    auto* side = new QVBoxLayout;
    side->addWidget(fullScreenButton_);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    layout->addLayout(side);
    layout->addWidget(note_, 1);
    layout->addStretch();

    connect(fullScreenButton_, &QPushButton::clicked, this, &QrPanel::showFullScreen);
    hide();
}

void QrPanel::showLink(const QString& link)
{
    // A query alone opens nothing on a phone: it needs the page's address before it.
    std::optional<LinkCode> code
        = link.startsWith(QLatin1Char('?')) ? std::nullopt : LinkCode::of(link);
    if (!code) {
        note_->setText(
            link.startsWith(QLatin1Char('?')) ? QrTexts::needsAddress() : QrTexts::tooLong());
    }
    view_->setCode(std::move(code));
    view_->setVisible(view_->code().has_value());
    fullScreenButton_->setVisible(view_->code().has_value());
    note_->setVisible(!view_->code());
    show();
    if (fullScreen_ && fullScreen_->isVisible() && view_->code())
        fullScreen_->showCode(*view_->code());
}

void QrPanel::showFullScreen()
{
    if (!view_->code()) return;
    if (!fullScreen_) fullScreen_ = new QrFullScreen(this);
    fullScreen_->showCode(*view_->code());
}

} // namespace rotasi
