#include "print_sheet.h"

#include "ui/log/typeset.h"

#include <QPagedPaintDevice>
#include <QTextOption>
#include <algorithm>

namespace rotasi {

namespace {

// Sizes in pixels of 96 an inch: a title of 13.5 points, text of 9 and tables of 8.25.
constexpr int kTitlePixels = 18;
constexpr int kTextPixels = 12;
constexpr int kTablePixels = 11;
// Room around a cell's text, and below each paragraph, picture and table.
constexpr qreal kCellPadding = 3;
constexpr qreal kGap = 10;
const QColor kRule(160, 160, 160);
const QColor kHeaderBack(230, 230, 230);

QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

PrintSheet::PrintSheet(QPagedPaintDevice& device)
    : device_(device)
    , page_(0, 0, device.width(), device.height())
    , body_(pixelFont(kTextPixels, false))
    , bold_(pixelFont(kTablePixels, true))
    , titleFont_(pixelFont(kTitlePixels, true))
{
    if (painter_.begin(&device_)) painter_.setPen(Qt::black);
}

PrintSheet::Laid PrintSheet::laidText(
    const QString& text, const QFont& font, qreal width, qreal most) const
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    Laid laid;
    for (;;) {
        laid.plain = std::make_shared<QTextLayout>(shown, font, &device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        laid.plain->setTextOption(option);
        laid.plain->beginLayout();
        qreal y = 0;
        int fitting = 0; // the text of the lines that fit
        bool over = false;
        for (QTextLine line = laid.plain->createLine(); line.isValid();
             line = laid.plain->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            if (y > most && !over) over = true;
            if (!over) fitting = line.textStart() + line.textLength();
        }
        laid.plain->endLayout();
        laid.height = y;
        if (!over || fitting < 2) return laid;
        shown = shown.left(fitting - 1).trimmed() + QStringLiteral("…");
    }
}

PrintSheet::LaidRow PrintSheet::laidRow(
    const std::vector<Column>& columns, const Row& cells, const QFont& font) const
{
    LaidRow row;
    // A row as tall as a page with the header above it, at most.
    const qreal most = page_.height() / 2;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const QString text = column < cells.size() ? cells[column] : QString();
        const qreal width = columns[column].share * page_.width() - 2 * kCellPadding;
        Laid laid;
        if (columns[column].typeset) {
            laid.typeset = std::make_shared<Typeset>(text.toStdString(), font, width);
            laid.height = laid.typeset->size().height();
        } else {
            laid = laidText(text, font, width, most);
        }
        row.height = std::max(row.height, laid.height + 2 * kCellPadding);
        row.cells.push_back(std::move(laid));
    }
    return row;
}

void PrintSheet::paintLaid(const Laid& laid, QPointF at)
{
    if (laid.typeset)
        laid.typeset->paint(painter_, at);
    else if (laid.plain)
        laid.plain->draw(&painter_, at);
}

void PrintSheet::paintRow(const std::vector<Column>& columns, const LaidRow& row, bool header)
{
    if (header) painter_.fillRect(QRectF(0, y_, page_.width(), row.height), kHeaderBack);
    qreal x = 0;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        paintLaid(row.cells[column], QPointF(x + kCellPadding, y_ + kCellPadding));
        x += columns[column].share * page_.width();
    }
    y_ += row.height;
    painter_.save();
    painter_.setPen(QPen(kRule, 0.5));
    painter_.drawLine(QPointF(0, y_), QPointF(page_.width(), y_));
    painter_.restore();
}

void PrintSheet::makeRoom(qreal height)
{
    if (y_ > 0 && y_ + height > page_.height()) {
        device_.newPage();
        y_ = 0;
    }
}

void PrintSheet::title(const QString& text)
{
    const Laid laid = laidText(text, titleFont_, page_.width(), page_.height());
    makeRoom(laid.height);
    paintLaid(laid, QPointF(0, y_));
    y_ += laid.height + kGap;
}

void PrintSheet::paragraph(const QString& text)
{
    const Laid laid = laidText(text, body_, page_.width(), page_.height());
    makeRoom(laid.height);
    paintLaid(laid, QPointF(0, y_));
    y_ += laid.height + kGap / 2;
}

void PrintSheet::picture(QSizeF size, const std::function<void(QPainter&)>& paint)
{
    if (size.isEmpty()) return;
    const qreal scale = std::min(page_.width() / size.width(), page_.height() / size.height());
    const QSizeF shown = size * scale;
    makeRoom(shown.height());
    painter_.save();
    painter_.translate(0, y_);
    painter_.setClipRect(QRectF(QPointF(0, 0), shown));
    painter_.scale(scale, scale);
    paint(painter_);
    painter_.restore();
    painter_.setPen(Qt::black);
    y_ += shown.height() + kGap;
}

void PrintSheet::table(
    const QStringList& heading, const std::vector<Column>& columns, const std::vector<Row>& rows)
{
    const QFont table = pixelFont(kTablePixels, false);
    std::vector<Laid> headingLines;
    qreal headingHeight = 0;
    for (const QString& line : heading) {
        headingLines.push_back(laidText(line, bold_, page_.width(), page_.height()));
        headingHeight += headingLines.back().height + 2;
    }
    Row headers;
    for (const Column& column : columns)
        headers.push_back(column.header);
    const LaidRow header = laidRow(columns, headers, bold_);

    // The heading, the header and the first row together.
    makeRoom(headingHeight + header.height
        + (rows.empty() ? 0 : laidRow(columns, rows.front(), table).height));
    for (const Laid& line : headingLines) {
        paintLaid(line, QPointF(0, y_));
        y_ += line.height + 2;
    }
    paintRow(columns, header, true);
    for (const Row& cells : rows) {
        const LaidRow row = laidRow(columns, cells, table);
        if (y_ + row.height > page_.height()) {
            makeRoom(row.height);
            paintRow(columns, header, true);
        }
        paintRow(columns, row, false);
    }
    y_ += kGap;
}

bool PrintSheet::finish()
{
    return painter_.end();
}

} // namespace rotasi
