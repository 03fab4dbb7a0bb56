#include "step_model.h"

#include "record/step_record.h"

namespace rotasi {

namespace {

enum Column { Number, Operation, Matrix, CornerA, CornerB, CornerC, ColumnCount };

} // namespace

StepModel::StepModel(const StepRecord& record, QObject* parent)
    : QAbstractTableModel(parent)
    , record_(record)
    , rows_(record.size() + 1)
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

const StepModel::Cells& StepModel::cells(int row) const
{
    std::optional<Cells>& kept = rows_[static_cast<std::size_t>(row)];
    if (!kept) {
        const StepRow texts = stepRow(texts_.patterns(), record_, static_cast<std::size_t>(row));
        const auto text = [](const std::string& bytes) { return QString::fromStdString(bytes); };
        kept = Cells { text(texts.number), text(texts.operation), text(mapText(texts)),
            text(texts.corners[0]), text(texts.corners[1]), text(texts.corners[2]) };
    }
    return *kept;
}

QVariant StepModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= ColumnCount) return {};
    return cells(index.row())[static_cast<std::size_t>(index.column())];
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
        rows_.emplace_back();
        shownSize_ = size;
        endInsertRows();
        return;
    }
    if (first == shownFirst_ && size + 1 == shownSize_) {
        const int row = static_cast<int>(shownSize_);
        beginRemoveRows({}, row, row);
        rows_.pop_back();
        shownSize_ = size;
        endRemoveRows();
        return;
    }
    // A step added to a full record: the oldest dropped off, and the start row now shows
    // the corners after it. The rows in between stay as they are, so a view need not read
    // them again.
    if (first == shownFirst_ + 1 && size == shownSize_ && size > 0) {
        beginRemoveRows({}, 1, 1);
        rows_.erase(rows_.begin() + 1);
        shownSize_ = size - 1;
        shownFirst_ = first;
        endRemoveRows();
        const int row = static_cast<int>(size);
        beginInsertRows({}, row, row);
        rows_.emplace_back();
        shownSize_ = size;
        endInsertRows();
        rows_.front().reset();
        emit dataChanged(index(0, 0), index(0, ColumnCount - 1));
        return;
    }
    beginResetModel();
    rows_.assign(size + 1, std::nullopt);
    shownSize_ = size;
    shownFirst_ = first;
    endResetModel();
}

} // namespace rotasi
