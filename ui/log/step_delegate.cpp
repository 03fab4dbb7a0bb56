#include "step_delegate.h"

#include "record/step_record.h"
#include "record/step_text.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

namespace rotasi {

namespace {

// Every cell of a full log, and a third more to spare.
constexpr qsizetype kKeptTexts = (StepRecord::kKeptSteps + 1) * kStepColumnCount * 4 / 3;

} // namespace

const Typeset& StepDelegate::laidOut(const QString& text, const QFont& font) const
{
    if (laidOut_.size() > kKeptTexts || font != font_) {
        laidOut_.clear();
        font_ = font;
    }
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) found = laidOut_.emplace(text, text.toStdString(), font);
    return *found;
}

int StepDelegate::rowHeight(const QFont& font)
{
    return qCeil(Typeset::matrixHeight(font)) + 2;
}

int StepDelegate::margin(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

QSize StepDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSizeF size = laidOut(index.data(Qt::DisplayRole).toString(), option.font).size();
    return QSize(qCeil(size.width()) + 2 * margin(option), qCeil(size.height()) + 2);
}

void StepDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
        : option.state & QStyle::State_Active                                  ? QPalette::Normal
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    const Typeset& text = laidOut(index.data(Qt::DisplayRole).toString(), option.font);
    const QSizeF size = text.size();
    painter->save();
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(option.rect);
    text.paint(*painter,
        QPointF(option.rect.left() + margin(option),
            option.rect.top() + qRound((option.rect.height() - size.height()) / 2)));
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor
            = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

} // namespace rotasi
