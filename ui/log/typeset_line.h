#pragma once

#include "typeset.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace rotasi {

// A line of the log set as the textbook prints it (Typeset), wrapped to its width between
// words, never inside a point or a matrix: the composition below the table. text() is the
// text form the core writes, which a screen reader hears as its name. It takes a new
// height only when its text needs one, so a new composition at every click seldom costs a
// relayout of the log.
class TypesetLine : public QWidget {
    Q_OBJECT
public:
    explicit TypesetLine(QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The text as it shows (logText).
    QString shownText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text laid out to fit a width of the widget, kept until the text, the width or
    // the font changes.
    const Typeset& laidOut(int width) const;

    QString text_;
    mutable std::optional<Typeset> laid_;
    mutable int laidWidth_ = -1;
};

} // namespace rotasi
