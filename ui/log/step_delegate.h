#pragma once

#include "typeset.h"

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

namespace rotasi {

// Paints a cell of the log's table as the textbook prints it (Typeset): true minus signs,
// each matrix a 2 x 2 array in brackets. The steps' texts carry no icons, check marks or
// rich text, so the full item delegate's work for every cell is not needed; each text is
// laid out once and kept, as the rows of a long log scroll by a row at every click.
class StepDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    // The text's own size and the margins it is painted with.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The height of every row in the font: room for a matrix, which nearly every row holds.
    static int rowHeight(const QFont& font);

private:
    const Typeset& laidOut(const QString& text, const QFont& font) const;
    static int margin(const QStyleOptionViewItem& option);

    // Texts laid out, by their text form, in font_; forgotten whole when there are many or
    // the font changes.
    mutable QHash<QString, Typeset> laidOut_;
    mutable QFont font_;
};

} // namespace rotasi
