#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace rotasi {

// Paints a cell of the log's table as plain text. The steps' texts carry no icons, check
// marks or rich text, so the full item delegate's work for every cell is not needed; each
// text is laid out once and kept, as the rows of a long log scroll by a row at every click.
class StepDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    // The text's own size and the margins it is painted with.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;
    static int margin(const QStyleOptionViewItem& option);

    // Texts laid out, by their text; forgotten whole when there are many.
    mutable QHash<QString, QStaticText> laidOut_;
};

} // namespace rotasi
