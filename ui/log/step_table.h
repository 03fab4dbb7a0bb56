#pragma once

#include <QTableView>
#include <vector>

namespace rotasi {

// The log's table of steps, whose columns fit their contents. The header asks the view for
// each column's width at every relayout of the log, and a click relays it out; the table
// view then measured every cell of up to 1,000 rows anew, 30 ms a click once the log was
// full. This one measures a cell once, when its row arrives or changes, and answers with
// the widest of the same rows the table view would have measured (the shown rows first,
// as many as the header's resizeContentsPrecision), so every column keeps the width it
// had. It adds no signals or slots (no Q_OBJECT): to Qt, its accessibility and its styles,
// it is a QTableView as before.
class StepTable : public QTableView {
public:
    using QTableView::QTableView;

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& index) override;
    void reset() override;

    // The width of every column as the header sizes it to its contents: as wide as its
    // widest cell and its header's text.
    int columnsWidth() const;

protected:
    int sizeHintForColumn(int column) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
        const QList<int>& roles = QList<int>()) override;
    void changeEvent(QEvent* event) override;

private:
    int rowCount() const;
    int cellWidth(int row, int column) const;
    // Whether the widths kept stand for the rows and columns the model has now.
    bool widthsFollowModel(int rowsNow) const;
    // Forgets every measured width: the model, the font or the style changed.
    void forgetWidths() const;

    // Row by row, each cell's width as the delegate gives it; -1 until measured.
    mutable std::vector<int> widths_;
    mutable int columns_ = 0;
};

} // namespace rotasi
