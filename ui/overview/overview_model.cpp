#include "overview_model.h"

#include "overview_texts.h"
#include "record/log_text.h"
#include "runtime/number_text.h"

#include <cmath>
#include <limits>

namespace rotasi {

namespace {

// An index's internal id: 0 for a task's heading; the task plus one for a student's row;
// and for a line under a student, the task plus one with the row plus one above
// kRowShift bits. Tasks and rows stay below kMostLinksShown.
constexpr int kRowShift = 21;
constexpr quintptr kTaskMask = (quintptr(1) << kRowShift) - 1;
static_assert(kMostLinksShown < kTaskMask);

QString shownText(const std::string& text)
{
    return QString::fromStdString(logText(text));
}

QString notationLine(const std::vector<std::string>& notation)
{
    QStringList steps;
    for (const std::string& step : notation)
        steps << shownText(step);
    return steps.join(QStringLiteral("; "));
}

// Reached first, then the nearest, then the links that were refused.
double verdictOrder(const OverviewTry& shownTry)
{
    if (shownTry.reached) return 0;
    if (shownTry.refused || !shownTry.farthest) return std::numeric_limits<double>::infinity();
    return 1 + std::round(*shownTry.farthest);
}

} // namespace

OverviewModel::OverviewModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

void OverviewModel::setOverview(ClassOverview overview, const OverviewPatterns& patterns)
{
    beginResetModel();
    overview_ = std::move(overview);
    headers_.clear();
    for (const OverviewSentence column :
        { OverviewSentence::Name, OverviewSentence::Sent, OverviewSentence::Steps,
            OverviewSentence::Verdict, OverviewSentence::Farthest, OverviewSentence::Notation })
        headers_ << QString::fromStdString(std::string(patterns[column]));
    earlierPattern_ = QString::fromStdString(std::string(patterns[OverviewSentence::Earlier]));
    endResetModel();
}

OverviewModel::Place OverviewModel::placeOf(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    const quintptr id = index.internalId();
    if (id == 0) return { index.row(), -1, -1 };
    if ((id >> kRowShift) == 0) return { int(id - 1), index.row(), -1 };
    return { int((id & kTaskMask) - 1), int((id >> kRowShift) - 1), index.row() };
}

int OverviewModel::linesUnder(const OverviewRow& row) const
{
    const int earlier = int(row.earlier.size());
    return int(row.latest.notation.size()) + (earlier ? 1 + earlier : 0);
}

QModelIndex OverviewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent)) return {};
    const Place above = placeOf(parent);
    if (!parent.isValid()) return createIndex(row, column, quintptr(0));
    if (above.row < 0) return createIndex(row, column, quintptr(above.task + 1));
    return createIndex(
        row, column, quintptr(above.task + 1) | (quintptr(above.row + 1) << kRowShift));
}

QModelIndex OverviewModel::parent(const QModelIndex& index) const
{
    const Place place = placeOf(index);
    if (place.row < 0) return {};
    if (place.line < 0) return createIndex(place.task, 0, quintptr(0));
    return createIndex(place.row, 0, quintptr(place.task + 1));
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return int(overview_.tasks.size());
    if (parent.column() != 0) return 0;
    const Place place = placeOf(parent);
    const OverviewTask& task = overview_.tasks[std::size_t(place.task)];
    if (place.row < 0) return int(task.rows.size());
    if (place.line < 0) return linesUnder(task.rows[std::size_t(place.row)]);
    return 0;
}

int OverviewModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const Place place = placeOf(index);
    if (place.row < 0) return headingData(place, index.column(), role);
    if (place.line >= 0) return lineData(place, index.column(), role);
    const OverviewRow& row = overview_.tasks[std::size_t(place.task)].rows[std::size_t(place.row)];
    if (index.column() == Name && role == Qt::DisplayRole) return QString::fromStdString(row.name);
    if (index.column() == Name && role == SortRole)
        return QString::fromStdString(row.name).toCaseFolded();
    if (role == EarlierRole)
        return row.earlier.empty() ? QString() : earlierPattern_.arg(row.earlier.size());
    return tryData(row.latest, index.column(), role);
}

QVariant OverviewModel::headingData(const Place& place, int column, int role) const
{
    if (column != Name || role != Qt::DisplayRole) return {};
    const OverviewTask& task = overview_.tasks[std::size_t(place.task)];
    return OverviewTexts::taskHeading(task.target, task.summary);
}

QVariant OverviewModel::tryData(const OverviewTry& shownTry, int column, int role) const
{
    if (role == LinkRole) return QString::fromStdString(shownTry.link);
    if (role == Qt::TextAlignmentRole && (column == Steps || column == Farthest))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const bool sort = role == SortRole;
    if (!sort && role != Qt::DisplayRole) return {};
    switch (column) {
    case Sent:
        return QString::fromStdString(shownTry.sent);
    case Steps:
        if (sort) return qulonglong(shownTry.steps);
        return QString::number(shownTry.steps);
    case Verdict:
        if (sort) return verdictOrder(shownTry);
        return QString::fromStdString(shownTry.verdict);
    case Farthest:
        if (!shownTry.farthest || !std::isfinite(*shownTry.farthest))
            return sort ? QVariant(std::numeric_limits<double>::infinity()) : QVariant(QString());
        // As shown, in whole twips: corners that show the same distance keep their order.
        if (sort) return std::round(*shownTry.farthest);
        return shownText(shortDecimalText(std::round(*shownTry.farthest)));
    case Notation:
        return notationLine(shownTry.notation);
    default:
        return {};
    }
}

// Under a student: the latest try's steps, numbered; then, where there are any, the
// earlier tries' count and a line for each, oldest first.
QVariant OverviewModel::lineData(const Place& place, int column, int role) const
{
    const OverviewRow& row = overview_.tasks[std::size_t(place.task)].rows[std::size_t(place.row)];
    const int steps = int(row.latest.notation.size());
    if (place.line < steps) {
        if (column != Notation || role != Qt::DisplayRole) return {};
        return QStringLiteral("%1. %2")
            .arg(place.line + 1)
            .arg(shownText(row.latest.notation[std::size_t(place.line)]));
    }
    if (place.line == steps) {
        if (column != Name || role != Qt::DisplayRole) return {};
        return earlierPattern_.arg(row.earlier.size());
    }
    const OverviewTry& earlier = row.earlier[std::size_t(place.line - steps - 1)];
    // Only their link: they keep their order under the student, whatever the sort.
    if (role == SortRole) return {};
    return tryData(earlier, column, role);
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= headers_.size())
        return {};
    return headers_[section];
}

} // namespace rotasi
