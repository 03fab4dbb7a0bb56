#pragma once

#include <QFont>
#include <QLineF>
#include <QSizeF>
#include <QStaticText>
#include <QTextLayout>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace rotasi {

// A text of the log laid out as the textbook prints it: its parts as logParts cuts them,
// the text with true minus signs and points held together (logText), each matrix a 2 x 2
// array between square brackets, centred on the line it stands in. Each run of text, and
// each matrix's four entries, is shaped once, by a text layout that also finds where its
// lines may break; the layouts are kept and painted as often as needed. A text of one run
// on one line, as most cells are, is a static text.
class Typeset {
public:
    // The text form (as the core writes it, in ASCII) on one line, or, given a width in
    // pixels, on as many lines as it needs to fit that width: lines break between words,
    // never inside a point or a matrix, nor before the comma after one.
    Typeset(std::string_view text, const QFont& font, std::optional<qreal> width = std::nullopt);

    QSizeF size() const { return size_; }
    // Paints it from the top-left corner with the painter's pen.
    void paint(QPainter& painter, QPointF topLeft) const;

    // The height of a line that holds a matrix, in the font: two lines of text and the
    // brackets' room.
    static qreal matrixHeight(const QFont& font);

private:
    // What stands on the line being set: a line of a run's layout, or a matrix (its
    // layout's four lines, one an entry, and its brackets), from `x` on.
    struct Piece {
        std::optional<QTextLine> line;
        QTextLayout* matrix = nullptr;
        std::array<QPointF, 4> entries {};
        std::vector<QLineF> strokes;
        qreal x = 0;
        QSizeF size;
    };

    std::shared_ptr<QTextLayout> newLayout(const QString& text) const;
    void addRun(const QString& run);
    void addMatrix(const std::array<std::string, 4>& entries);
    // The room left on the line being set.
    qreal room() const;
    // Sets the pieces of the line in their places, each centred on the line's middle.
    void endLine();

    QFont font_;
    std::optional<qreal> width_;
    qreal lineHeight_;
    qreal blank_;
    std::optional<QStaticText> plain_;
    std::vector<std::shared_ptr<QTextLayout>> layouts_;
    std::vector<QLineF> strokes_;
    QSizeF size_;

    // While the lines are set: the pieces of the line being set, where the next one would
    // stand, and whether a line may end before it (after a blank).
    std::vector<Piece> pieces_;
    qreal x_ = 0;
    qreal top_ = 0;
    bool mayBreak_ = false;
};

} // namespace rotasi
