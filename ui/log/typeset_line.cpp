#include "typeset_line.h"

#include "record/log_text.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace rotasi {

namespace {

// Room at the left and right, as a frameless line edit leaves.
constexpr int kMargin = 2;

} // namespace

TypesetLine::TypesetLine(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

const Typeset& TypesetLine::laidOut(int width) const
{
    if (!laid_ || laidWidth_ != width) {
        laid_.emplace(text_.toStdString(), font(), qMax(1, width - 2 * kMargin));
        laidWidth_ = width;
    }
    return *laid_;
}

int TypesetLine::heightForWidth(int width) const
{
    // At least a line of text, so that an empty line keeps its place.
    return qMax(qCeil(laidOut(width).size().height()), fontMetrics().height());
}

QSize TypesetLine::sizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 20, heightForWidth(width()));
}

QSize TypesetLine::minimumSizeHint() const
{
    return QSize(0, fontMetrics().height());
}

void TypesetLine::setText(const QString& text)
{
    if (text == text_) return;
    const int before = heightForWidth(width());
    text_ = text;
    laid_.reset();
    setAccessibleName(text_);
    if (heightForWidth(width()) != before) updateGeometry();
    update();
}

QString TypesetLine::shownText() const
{
    return QString::fromStdString(logText(text_.toStdString()));
}

void TypesetLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    laidOut(width()).paint(painter, QPointF(kMargin, 0));
}

void TypesetLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        laid_.reset();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace rotasi
