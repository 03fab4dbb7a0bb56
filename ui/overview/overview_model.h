#pragma once

#include "overview/class_overview.h"

#include <QAbstractItemModel>

namespace rotasi {

// The class overview as a tree of rows: a task's heading (its target and how many reached
// it), under it a row per student, and under a student, unfolded on request, the steps
// of the latest try one a line and the earlier tries. The texts are the core's, shown as
// plain text; the sort role gives each column's value to compare (numbers as numbers), and
// headings and the lines under a student have none, so they keep their order.
class OverviewModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { Name, Sent, Steps, Verdict, Farthest, Notation, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;
    // The link whose replay a student's row, or an earlier try's, opens.
    static constexpr int LinkRole = Qt::UserRole + 1;
    // A student's earlier tries in a few words ("Earlier tries: 1"), empty for none.
    static constexpr int EarlierRole = Qt::UserRole + 2;

    explicit OverviewModel(QObject* parent);

    void setOverview(ClassOverview overview, const OverviewPatterns& patterns);
    const ClassOverview& overview() const { return overview_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Where an index stands: a task's heading, a student's row, or a line under it.
    struct Place {
        int task = -1;
        int row = -1; // the student's, or -1 for a heading
        int line = -1; // under the student, or -1
    };
    Place placeOf(const QModelIndex& index) const;

private:
    int linesUnder(const OverviewRow& row) const;
    QVariant headingData(const Place& place, int column, int role) const;
    QVariant tryData(const OverviewTry& shown, int column, int role) const;
    QVariant lineData(const Place& place, int column, int role) const;

    ClassOverview overview_;
    QStringList headers_;
    QString earlierPattern_;
};

} // namespace rotasi
