#include "record_print.h"

#include "print_sheet.h"
#include "print_texts.h"
#include "record/log_text.h"
#include "ui/rotasi.h"

namespace rotasi {

namespace {

// The log's columns across the page: the number, the operation, the matrix, and the three
// corners after the step.
constexpr qreal kRecordShares[kStepColumnCount] = { 0.06, 0.25, 0.24, 0.15, 0.15, 0.15 };

std::vector<PrintSheet::Column> recordColumns(const Session& session)
{
    std::vector<PrintSheet::Column> columns;
    for (std::size_t column = 0; column < kStepColumnCount; ++column) {
        columns.push_back({ QString::fromUtf8(session.columnName(StepColumn(column))),
            kRecordShares[column], column != std::size_t(StepColumn::Number) });
    }
    return columns;
}

std::vector<PrintSheet::Row> recordRows(const Session& session)
{
    std::vector<PrintSheet::Row> rows;
    for (std::size_t row = 0; row <= session.record().size(); ++row) {
        PrintSheet::Row cells;
        for (const std::string& cell : stepCells(session.stepRow(row)))
            cells.push_back(QString::fromStdString(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace

bool printRecord(QPagedPaintDevice& device, const Rotasi& window, const QString& name)
{
    PrintSheet sheet(device);
    if (!sheet.isActive()) return false;
    sheet.title(PrintTexts::recordTitle());
    if (!name.trimmed().isEmpty()) sheet.paragraph(PrintTexts::nameLine(name.trimmed()));
    const QString task = window.taskLine();
    if (!task.isEmpty()) sheet.paragraph(task);
    sheet.picture(window.drawingSize(), [&](QPainter& painter) { window.paintDrawing(painter); });
    const QString verdict = window.verdictLine();
    if (!verdict.isEmpty()) sheet.paragraph(verdict);
    const Session& session = window.session();
    sheet.table({}, recordColumns(session), recordRows(session));
    sheet.paragraph(QString::fromStdString(logText(session.compositionLine())));
    return sheet.finish();
}

} // namespace rotasi
