#pragma once

#include "chat_input.h"
#include "overview/class_overview.h"
#include "ui/print/printing.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QThread;
class QTreeView;

namespace rotasi {

class OverviewModel;
class Rotasi;

// The class overview, "Class overview", a window of its own made only when first asked for
// (the drawing's menu, or rotasi --rekap FILE...): a paste (the Paste button or Ctrl+V),
// dropped files or text, or files opened (several at once, joined) are read by the core
// (classOverview) into one heading and table per task, a row per student; a row unfolds
// to the student's steps and earlier tries; columns sort; activating a row opens that
// student's link in the main window, as opening the link would. What the core left out is
// said above the tables. Every text is shown as plain text. The text is read on a thread
// of its own, so a paste of many megabytes never holds the window; nothing is fetched.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWindow(Rotasi& window);
    ~OverviewWindow() override;

    // Reads a paste, or files joined one after the other, in place of what was shown.
    void readText(const QString& text);
    void readFiles(const QStringList& paths);
    void pasteClipboard();
    // Whether a text is being read; its overview shows when it is done.
    bool isReading() const { return reader_ != nullptr; }

    // The overview shown, in the core's order, and what was left out (the core's notes and
    // the files that could not be opened).
    const ClassOverview& overview() const;
    const QStringList& notes() const { return notes_; }

    // The overview as shown (sorted as it is) on A4 as a PDF, with no dialog.
    bool writePdf(const QString& path) const;

    void showBeside();

signals:
    // A text was read and its overview is shown.
    void overviewShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void read(ChatInput input);
    // Shows an overview, below what the window says first (files that could not be opened).
    void showOverview(ClassOverview overview, const QStringList& said);
    void showNotes();
    // Each column as wide as its contents and its header's text, the steps taking the
    // rest, once there are rows; the window widens to show them all, within the screen.
    void fitColumns();
    void openFiles();
    void openRow(const QModelIndex& index);
    Printout printout() const;
    void print();
    void saveAsPdf();

    Rotasi& window_;
    OverviewModel* model_;
    QSortFilterProxyModel* sorted_;
    QTreeView* view_;
    QLabel* prompt_;
    QLabel* notesLabel_;
    QPushButton* paste_;
    QPushButton* open_;
    QPushButton* print_;
    QPushButton* pdf_;
    QThread* reader_ = nullptr;
    QStringList notes_;
};

} // namespace rotasi
