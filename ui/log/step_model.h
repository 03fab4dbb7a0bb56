#pragma once

#include "record/step_text.h"

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

namespace rotasi {

class Session;

// The session's record of steps as a table: the start, then one row per step done, with
// the core's columns (StepColumn). A row's texts are made from the record when a view asks for
// them, so a long record costs nothing until it is scrolled through.
class StepModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A cell as the log shows it (logText: true minus signs, points held together). The
    // display role keeps the text form the core writes, in ASCII, which the delegate sets
    // as the textbook prints it and a screen reader reads.
    static constexpr int ShownRole = Qt::UserRole;

    StepModel(const Session& session, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Follows the record after a click, an undo or a redo: a step added at the end is
    // inserted, the last one taken away removed, the oldest one dropped off a full record
    // removed as the new one is inserted, anything else read anew.
    void follow();

private:
    const Session& session_;
    // Each shown row's cells as the view shows them, made when first asked for: a view asks
    // for every cell many times (to measure it, to paint it), and a row never changes.
    using Cells = std::array<QString, kStepColumnCount>;
    const Cells& cells(int row) const;
    mutable std::vector<std::optional<Cells>> rows_;
    std::size_t shownSize_ = 0;
    std::size_t shownFirst_ = 1;
};

} // namespace rotasi
