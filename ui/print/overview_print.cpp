#include "overview_print.h"

#include "print_sheet.h"
#include "ui/overview/overview_model.h"
#include "ui/overview/overview_texts.h"

namespace rotasi {

namespace {

// The columns across the page, in OverviewModel's order: the verdict and the steps take
// the most room.
constexpr qreal kOverviewShares[OverviewModel::ColumnCount]
    = { 0.14, 0.155, 0.075, 0.25, 0.10, 0.28 };

std::vector<PrintSheet::Column> overviewColumns(const QAbstractItemModel& shown)
{
    std::vector<PrintSheet::Column> columns;
    for (int column = 0; column < OverviewModel::ColumnCount; ++column)
        columns.push_back(
            { shown.headerData(column, Qt::Horizontal).toString(), kOverviewShares[column] });
    return columns;
}

std::vector<PrintSheet::Row> studentRows(const QAbstractItemModel& shown, const QModelIndex& task)
{
    std::vector<PrintSheet::Row> rows;
    for (int row = 0; row < shown.rowCount(task); ++row) {
        PrintSheet::Row cells;
        for (int column = 0; column < OverviewModel::ColumnCount; ++column)
            cells.push_back(shown.index(row, column, task).data().toString());
        const QString earlier
            = shown.index(row, 0, task).data(OverviewModel::EarlierRole).toString();
        if (!earlier.isEmpty()) cells.back() += QLatin1Char('\n') + earlier;
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace

bool printOverview(
    QPagedPaintDevice& device, const QAbstractItemModel& shown, const QStringList& notes)
{
    PrintSheet sheet(device);
    if (!sheet.isActive()) return false;
    sheet.title(OverviewTexts::title());
    for (const QString& note : notes)
        sheet.paragraph(note);
    const std::vector<PrintSheet::Column> columns = overviewColumns(shown);
    for (int task = 0; task < shown.rowCount(); ++task) {
        const QModelIndex heading = shown.index(task, 0);
        sheet.table({ heading.data().toString() }, columns, studentRows(shown, heading));
    }
    return sheet.finish();
}

} // namespace rotasi
