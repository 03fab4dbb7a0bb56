#include "step_model.h"

#include "record/log_text.h"
#include "session/session.h"

namespace rotasi {

namespace {

constexpr int kColumnCount = static_cast<int>(kStepColumnCount);

} // namespace

StepModel::StepModel(const Session& session, QObject* parent)
    : QAbstractTableModel(parent)
    , session_(session)
    , rows_(session.record().size() + 1)
    , shownSize_(session.record().size())
    , shownFirst_(session.record().firstNumber())
{
}

int StepModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shownSize_ + 1);
}

int StepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

const StepModel::Cells& StepModel::cells(int row) const
{
    std::optional<Cells>& kept = rows_[static_cast<std::size_t>(row)];
    if (!kept) {
        const auto texts = stepCells(session_.stepRow(static_cast<std::size_t>(row)));
        kept.emplace();
        for (std::size_t column = 0; column < kStepColumnCount; ++column)
            (*kept)[column] = QString::fromStdString(texts[column]);
    }
    return *kept;
}

QVariant StepModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != ShownRole) || !index.isValid()
        || index.column() >= kColumnCount)
        return {};
    const QString& text = cells(index.row())[static_cast<std::size_t>(index.column())];
    return role == ShownRole ? QString::fromStdString(logText(text.toStdString())) : text;
}

QVariant StepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section < 0 || section >= kColumnCount) return {};
    return QString::fromUtf8(session_.columnName(static_cast<StepColumn>(section)));
}

void StepModel::follow()
{
    const std::size_t size = session_.record().size();
    const std::size_t first = session_.record().firstNumber();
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
        emit dataChanged(index(0, 0), index(0, kColumnCount - 1));
        return;
    }
    beginResetModel();
    rows_.assign(size + 1, std::nullopt);
    shownSize_ = size;
    shownFirst_ = first;
    endResetModel();
}

} // namespace rotasi
