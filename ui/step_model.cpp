#include "step_model.h"

#include "record/step_record.h"

namespace rotasi {

namespace {

enum Column { Number, Operation, Matrix, CornerA, CornerB, CornerC, ColumnCount };

} // namespace

StepModel::StepModel(const StepRecord& record, QObject* parent)
    : QAbstractTableModel(parent)
    , record_(record)
    , shownSize_(record.size())
    , shownFirst_(record.firstNumber())
{
}

int StepModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shownSize_ + 1);
}

int StepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StepModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const StepRow row = stepRow(texts_.patterns(), record_, static_cast<std::size_t>(index.row()));
    switch (index.column()) {
    case Number:
        return QString::fromStdString(row.number);
    case Operation:
        return QString::fromStdString(row.operation);
    case Matrix:
        return QString::fromStdString(
            row.vector.empty() ? row.matrix : row.matrix + " + " + row.vector);
    case CornerA:
    case CornerB:
    case CornerC:
        return QString::fromStdString(
            row.corners[static_cast<std::size_t>(index.column() - CornerA)]);
    default:
        return {};
    }
}

QVariant StepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return StepTexts::headers().value(section);
}

void StepModel::follow()
{
    const std::size_t size = record_.size();
    const std::size_t first = record_.firstNumber();
    if (first == shownFirst_ && size == shownSize_ + 1) {
        const int row = static_cast<int>(size);
        beginInsertRows({}, row, row);
        shownSize_ = size;
        endInsertRows();
        return;
    }
    if (first == shownFirst_ && size + 1 == shownSize_) {
        const int row = static_cast<int>(shownSize_);
        beginRemoveRows({}, row, row);
        shownSize_ = size;
        endRemoveRows();
        return;
    }
    // A step added to a full record: the oldest dropped off, and the start row now shows
    // the corners after it. The rows in between stay as they are, so a view need not read
    // them again.
    if (first == shownFirst_ + 1 && size == shownSize_ && size > 0) {
        beginRemoveRows({}, 1, 1);
        shownSize_ = size - 1;
        shownFirst_ = first;
        endRemoveRows();
        const int row = static_cast<int>(size);
        beginInsertRows({}, row, row);
        shownSize_ = size;
        endInsertRows();
        emit dataChanged(index(0, 0), index(0, ColumnCount - 1));
        return;
    }
    beginResetModel();
    shownSize_ = size;
    shownFirst_ = first;
    endResetModel();
}

} // namespace rotasi
