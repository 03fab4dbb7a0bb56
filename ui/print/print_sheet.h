#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace rotasi {

class Typeset;

// Lays a printout out from the top of its first page down: a title, paragraphs wrapped to
// the page's width, a picture, and tables. Nothing is cut across pages: a paragraph or a
// table's row that does not fit what is left of a page goes whole to the next one, a
// table's header comes again at the top of each page it continues on, and a table's
// heading stays with its header and first row. A cell too tall for a whole page is cut
// short with "…" (a name is already cut short; only a long list of steps can be).
// Texts are painted as plain text, black on white. The device must be set to 96 dots
// an inch, the unit every size here is in.
class PrintSheet {
public:
    struct Column {
        QString header;
        qreal share; // of the page's width
        bool typeset = false; // set as the log sets it (true minus signs, matrices)
    };
    using Row = std::vector<QString>;

    explicit PrintSheet(QPagedPaintDevice& device);

    // Whether the device could be painted on.
    bool isActive() const { return painter_.isActive(); }

    void title(const QString& text);
    void paragraph(const QString& text);
    // A picture of `size` (in its own units), scaled to the page's width and painted by
    // `paint` from its top-left corner.
    void picture(QSizeF size, const std::function<void(QPainter&)>& paint);
    // A table under its heading (lines above it, none to many).
    void table(const QStringList& heading, const std::vector<Column>& columns,
        const std::vector<Row>& rows);

    // Ends the last page; false when the device failed to take it.
    bool finish();

private:
    // A text laid out to a width, as it will be painted.
    struct Laid {
        std::shared_ptr<QTextLayout> plain;
        std::shared_ptr<Typeset> typeset;
        qreal height = 0;
    };
    struct LaidRow {
        std::vector<Laid> cells;
        qreal height = 0;
    };

    // Plain text wrapped between words (or inside a word longer than the width), cut short
    // with "…" where it would be taller than `most`.
    Laid laidText(const QString& text, const QFont& font, qreal width, qreal most) const;
    LaidRow laidRow(const std::vector<Column>& columns, const Row& cells, const QFont& font) const;
    void paintRow(const std::vector<Column>& columns, const LaidRow& row, bool header);
    void paintLaid(const Laid& laid, QPointF at);
    // Goes to a new page unless `height` fits below the last thing painted.
    void makeRoom(qreal height);

    QPagedPaintDevice& device_;
    QPainter painter_;
    QRectF page_;
    qreal y_ = 0;
    QFont body_;
    QFont bold_;
    QFont titleFont_;
};

} // namespace rotasi
