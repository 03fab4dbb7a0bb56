#pragma once

#include <QStringList>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace rotasi {

// The class overview on paper, as the window shows it (its rows in the order they are
// sorted there): the title, what was left out, then for each task its heading and a table
// with a row per student, each student's steps and the count of earlier tries in the last
// column. `shown` is the window's model (OverviewModel, or a sorting proxy over it).
bool printOverview(
    QPagedPaintDevice& device, const QAbstractItemModel& shown, const QStringList& notes);

} // namespace rotasi
