#include "typeset.h"

#include "record/log_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace rotasi {

namespace {

// Wide enough for any line that is not to wrap.
constexpr qreal kUnbounded = 1e6;

QString shown(const std::string& text)
{
    return QString::fromStdString(text);
}

// A line's width without the blank at its end, which may stand past the room.
qreal inkWidth(const QTextLine& line, const QString& text, qreal blank)
{
    const int end = line.textStart() + line.textLength();
    const bool endsBlank = end > 0 && text.at(end - 1) == QLatin1Char(' ');
    return line.naturalTextWidth() - (endsBlank ? blank : 0);
}

} // namespace

qreal Typeset::matrixHeight(const QFont& font)
{
    return 2 * QFontMetricsF(font).height() + 2;
}

Typeset::Typeset(std::string_view text, const QFont& font, std::optional<qreal> width)
    : font_(font)
    , width_(width)
    , lineHeight_(QFontMetricsF(font).height())
    , blank_(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')))
{
    const std::vector<LogPart> parts = logParts(text);
    if (!width && parts.size() == 1 && !parts.front().isMatrix) {
        plain_.emplace(shown(parts.front().text));
        plain_->setTextFormat(Qt::PlainText);
        plain_->prepare(QTransform(), font_);
        size_ = plain_->size();
        return;
    }
    for (const LogPart& part : parts) {
        if (part.isMatrix)
            addMatrix(part.entries);
        else if (!part.text.empty())
            addRun(shown(part.text));
    }
    endLine();
    size_.setHeight(top_);
}

std::shared_ptr<QTextLayout> Typeset::newLayout(const QString& text) const
{
    auto layout = std::make_shared<QTextLayout>(text, font_);
    QTextOption option;
    option.setWrapMode(width_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    return layout;
}

qreal Typeset::room() const
{
    return width_ ? std::max<qreal>(0, *width_ - x_) : kUnbounded;
}

// Line by line as the layout breaks it, the first in the room left; a first line that
// does not fit starts a new line where one may end before it.
void Typeset::addRun(const QString& run)
{
    const std::shared_ptr<QTextLayout> layout = newLayout(run);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        const bool first = line.lineNumber() == 0;
        if (!first) endLine();
        line.setLineWidth(room());
        const bool mayBreak = mayBreak_ || run.startsWith(QLatin1Char(' '));
        if (first && x_ > 0 && mayBreak && inkWidth(line, run, blank_) > room()) {
            endLine();
            line.setLineWidth(room());
        }
        Piece piece;
        piece.line = line;
        piece.x = x_;
        piece.size = QSizeF(line.naturalTextWidth(), lineHeight_);
        x_ += piece.size.width();
        pieces_.push_back(std::move(piece));
    }
    layout->endLayout();
    mayBreak_ = run.endsWith(QLatin1Char(' '));
    layouts_.push_back(layout);
}

// Each column as wide as its wider entry, each entry centred in it; a bracket each side, a
// vertical stroke with short ones at its ends, as a textbook sets them. The four entries
// are shaped together, one a line.
void Typeset::addMatrix(const std::array<std::string, 4>& entries)
{
    QString joined;
    for (const std::string& entry : entries)
        joined += shown(entry) + QChar(QChar::LineSeparator);
    joined.chop(1);
    const std::shared_ptr<QTextLayout> layout = newLayout(joined);
    std::array<qreal, 4> widths {};
    layout->beginLayout();
    for (qreal& width : widths) {
        QTextLine line = layout->createLine();
        line.setLineWidth(kUnbounded);
        width = line.naturalTextWidth();
    }
    layout->endLayout();

    const qreal tick = std::max<qreal>(2, std::round(lineHeight_ / 5));
    const qreal inner = tick + std::max<qreal>(1, std::round(blank_ / 2));
    const qreal columns[] = { std::max(widths[0], widths[2]), std::max(widths[1], widths[3]) };
    const qreal left = 0.5;
    const qreal firstColumn = left + inner;
    const qreal secondColumn = firstColumn + columns[0] + 2 * blank_;
    const qreal right = std::ceil(secondColumn + columns[1] + inner) + 0.5;
    const qreal top = 0.5;
    const qreal bottom = matrixHeight(font_) - 0.5;

    Piece piece;
    piece.matrix = layout.get();
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t column = i % 2;
        const qreal x
            = (column == 0 ? firstColumn : secondColumn) + (columns[column] - widths[i]) / 2;
        piece.entries[i] = QPointF(std::round(x), 1 + (i < 2 ? 0 : lineHeight_));
    }
    for (const auto& [edge, inward] : { std::pair { left, tick }, std::pair { right, -tick } }) {
        piece.strokes.emplace_back(edge, top, edge, bottom);
        piece.strokes.emplace_back(edge, top, edge + inward, top);
        piece.strokes.emplace_back(edge, bottom, edge + inward, bottom);
    }
    piece.size = QSizeF(right + 0.5, matrixHeight(font_));
    if (x_ > 0 && mayBreak_ && piece.size.width() > room()) endLine();
    piece.x = x_;
    x_ += piece.size.width();
    pieces_.push_back(std::move(piece));
    mayBreak_ = false;
    layouts_.push_back(layout);
}

// Text stands between a matrix's two rows.
void Typeset::endLine()
{
    if (pieces_.empty()) return;
    qreal height = 0;
    for (const Piece& piece : pieces_)
        height = std::max(height, piece.size.height());
    for (Piece& piece : pieces_) {
        const QPointF at(piece.x, top_ + std::round((height - piece.size.height()) / 2));
        if (piece.line) piece.line->setPosition(at);
        if (!piece.matrix) continue;
        for (std::size_t i = 0; i < 4; ++i)
            piece.matrix->lineAt(int(i)).setPosition(at + piece.entries[i]);
        for (const QLineF& stroke : piece.strokes)
            strokes_.push_back(stroke.translated(at));
    }
    size_.setWidth(std::max(size_.width(), x_));
    top_ += height;
    x_ = 0;
    pieces_.clear();
}

void Typeset::paint(QPainter& painter, QPointF topLeft) const
{
    if (plain_) painter.drawStaticText(topLeft, *plain_);
    for (const std::shared_ptr<QTextLayout>& layout : layouts_)
        layout->draw(&painter, topLeft);
    for (const QLineF& stroke : strokes_)
        painter.drawLine(stroke.translated(topLeft));
}

} // namespace rotasi
