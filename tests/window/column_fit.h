#pragma once

// Whether a window's table shows every column whole, as a person reads it: no horizontal
// scroll bar, every header's text within its column, every column as wide as its widest
// cell, and all of them within the view.

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <algorithm>

// The room a header's text takes: its advance in the header's font and the header's
// margin on either side.
inline int headerTextRoom(const QHeaderView& header, int column)
{
    const QString text = header.model()->headerData(column, Qt::Horizontal).toString();
    return QFontMetrics(header.font()).horizontalAdvance(text)
        + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

// Empty when every column shows whole; otherwise what does not, for the failure's message.
inline QString columnsNotShownWhole(const QAbstractItemView& view, const QHeaderView& header)
{
    QString why;
    if (view.horizontalScrollBar()->isVisible()) why += QStringLiteral("a horizontal scroll bar; ");
    int total = 0;
    for (int column = 0; column < header.count(); ++column) {
        const int size = header.sectionSize(column);
        total += size;
        const QString text = header.model()->headerData(column, Qt::Horizontal).toString();
        if (size < headerTextRoom(header, column))
            why += QStringLiteral("'%1' needs %2 px, has %3; ")
                       .arg(text)
                       .arg(headerTextRoom(header, column))
                       .arg(size);
        if (size < view.sizeHintForColumn(column))
            why += QStringLiteral("the cells of '%1' need %2 px, have %3; ")
                       .arg(text)
                       .arg(view.sizeHintForColumn(column))
                       .arg(size);
    }
    if (total > view.viewport()->width())
        why += QStringLiteral("the columns take %1 px of %2; ")
                   .arg(total)
                   .arg(view.viewport()->width());
    return why;
}

// The width every column asks for, each as wide as its widest cell and its header's text.
inline int columnsWidth(const QAbstractItemView& view, const QHeaderView& header)
{
    int width = 0;
    for (int column = 0; column < header.count(); ++column)
        width += std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
    return width;
}

// Whether the window's screen has room for every column and for what the window takes
// around them: its frame, its margins, the view's frame and a vertical scroll bar.
inline bool screenHoldsColumns(
    const QWidget& window, const QAbstractItemView& view, const QHeaderView& header)
{
    const QScrollBar& bar = *view.verticalScrollBar();
    const int around = window.frameGeometry().width() - view.viewport()->width()
        + (bar.isVisible() ? 0 : bar.sizeHint().width());
    return columnsWidth(view, header) + around <= window.screen()->availableGeometry().width();
}
