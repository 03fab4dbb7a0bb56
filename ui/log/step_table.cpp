#include "step_table.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

namespace rotasi {

void StepTable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    forgetWidths();
}

void StepTable::setRootIndex(const QModelIndex& index)
{
    QTableView::setRootIndex(index);
    forgetWidths();
}

void StepTable::reset()
{
    forgetWidths();
    QTableView::reset();
}

int StepTable::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

bool StepTable::widthsFollowModel(int rowsNow) const
{
    const int columnsNow = model() ? model()->columnCount(rootIndex()) : 0;
    return columnsNow == columns_ && widths_.size() == std::size_t(rowsNow) * std::size_t(columns_);
}

void StepTable::forgetWidths() const
{
    columns_ = model() ? model()->columnCount(rootIndex()) : 0;
    widths_.assign(std::size_t(rowCount()) * std::size_t(columns_), -1);
}

// The rows' widths are made room for before the table view lays them out.
void StepTable::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent == rootIndex() && widthsFollowModel(rowCount() - (end - start + 1))) {
        widths_.insert(widths_.begin() + std::ptrdiff_t(start) * columns_,
            std::size_t(end - start + 1) * std::size_t(columns_), -1);
    }
    QTableView::rowsInserted(parent, start, end);
}

void StepTable::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (parent == rootIndex() && widthsFollowModel(rowCount())) {
        widths_.erase(widths_.begin() + std::ptrdiff_t(start) * columns_,
            widths_.begin() + std::ptrdiff_t(end + 1) * columns_);
    }
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void StepTable::dataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == rootIndex()
        && widthsFollowModel(rowCount())) {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
                widths_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)] = -1;
        }
    }
    QTableView::dataChanged(topLeft, bottomRight, roles);
}

void StepTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) forgetWidths();
    QTableView::changeEvent(event);
}

int StepTable::cellWidth(int row, int column) const
{
    int& width = widths_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
    if (width < 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex index = model()->index(row, column, rootIndex());
        width = itemDelegateForIndex(index)->sizeHint(option, index).width();
    }
    return width;
}

int StepTable::sizeHintForColumn(int column) const
{
    const QHeaderView* rows = verticalHeader();
    // Rows hidden or moved: the table view's own measure, cell by cell.
    if (!model() || rows->sectionsHidden() || rows->sectionsMoved())
        return QTableView::sizeHintForColumn(column);
    const int last = rowCount() - 1;
    if (!widthsFollowModel(last + 1)) forgetWidths();

    ensurePolished();
    // The rows the table view measures: from the first shown one down to the last shown
    // one (all of them while the table is hidden or not filled), then alternately one more
    // above and one more below, until the header's precision is reached.
    const int precision = horizontalHeader()->resizeContentsPrecision();
    const int top = std::max(0, rows->visualIndexAt(0));
    int bottom = rows->visualIndexAt(viewport()->height());
    if (!isVisible() || bottom == -1) bottom = last;

    int hint = 0;
    int measured = 0;
    int row = top;
    for (; row <= bottom; ++row) {
        hint = std::max(hint, cellWidth(row, column));
        if (++measured == precision) break;
    }
    int above = top;
    int below = row - 1;
    if (precision == 0) measured = 0;
    while (measured != precision && (above > 0 || below < last)) {
        const bool up = (measured % 2 && above > 0) || below == last;
        hint = std::max(hint, cellWidth(up ? --above : ++below, column));
        ++measured;
    }
    return showGrid() ? hint + 1 : hint;
}

int StepTable::columnsWidth() const
{
    const QHeaderView* columns = horizontalHeader();
    int width = verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width();
    for (int column = 0; column < columns->count(); ++column) {
        if (columns->isSectionHidden(column)) continue;
        width += std::clamp(std::max(sizeHintForColumn(column), columns->sectionSizeHint(column)),
            columns->minimumSectionSize(), columns->maximumSectionSize());
    }
    return width;
}

} // namespace rotasi
