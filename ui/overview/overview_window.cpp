#include "overview_window.h"

#include "overview_model.h"
#include "overview_texts.h"
#include "ui/print/overview_print.h"
#include "ui/print/print_texts.h"
#include "ui/print/printing.h"
#include "ui/rotasi.h"
#include "ui/window_width.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

namespace rotasi {

namespace {

// The window's first size in pixels, where the screen has room.
constexpr QSize kOverviewSize { 1160, 560 };

QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* namedButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The local files among dropped addresses.
QStringList droppedFiles(const QMimeData& dropped)
{
    QStringList files;
    for (const QUrl& url : dropped.urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
    }
    return files;
}

} // namespace

OverviewWindow::OverviewWindow(Rotasi& window)
    : QWidget(&window, Qt::Window)
    , window_(window)
    , model_(new OverviewModel(this))
    , sorted_(new QSortFilterProxyModel(this))
    , view_(new QTreeView(this))
    , prompt_(plainLabel(this, QStringLiteral("overview_prompt")))
    , notesLabel_(plainLabel(this, QStringLiteral("overview_notes")))
    , paste_(namedButton(OverviewTexts::paste(), QStringLiteral("overview_paste"), this))
    , open_(namedButton(OverviewTexts::open(), QStringLiteral("overview_open"), this))
    , print_(namedButton(PrintTexts::print(), QStringLiteral("overview_print"), this))
    , pdf_(namedButton(PrintTexts::saveAsPdf(), QStringLiteral("overview_pdf"), this))
{
    setObjectName(QStringLiteral("overview"));
    setWindowTitle(OverviewTexts::title());
    setAcceptDrops(true);
    prompt_->setText(OverviewTexts::prompt());
    notesLabel_->hide();

    sorted_->setSourceModel(model_);
    sorted_->setSortRole(OverviewModel::SortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted_->setSortLocaleAware(true);
    view_->setObjectName(QStringLiteral("overview_table"));
    view_->setAccessibleName(OverviewTexts::title());
    view_->setModel(sorted_);
    view_->setWordWrap(true);
    view_->setAlternatingRowColors(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double click opens the row's replay; the arrow or the keys unfold it.
    view_->setExpandsOnDoubleClick(false);
    // In the chat's order until a column is chosen.
    view_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);
    view_->header()->setStretchLastSection(true);
    print_->setEnabled(false);
    pdf_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(paste_);
    buttons->addWidget(open_);
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addLayout(buttons);
    layout->addWidget(notesLabel_);
    layout->addWidget(view_, 1);

    connect(paste_, &QPushButton::clicked, this, &OverviewWindow::pasteClipboard);
    connect(open_, &QPushButton::clicked, this, &OverviewWindow::openFiles);
    connect(print_, &QPushButton::clicked, this, &OverviewWindow::print);
    connect(pdf_, &QPushButton::clicked, this, &OverviewWindow::saveAsPdf);
    connect(view_, &QTreeView::activated, this, &OverviewWindow::openRow);
    resize(kOverviewSize);
    // Within the screen from the start.
    fitColumns();
}

OverviewWindow::~OverviewWindow()
{
    // A read is bounded (kLargestChat bytes, kMostLinksShown links): waited for, not cut.
    if (reader_) reader_->wait();
}

const ClassOverview& OverviewWindow::overview() const
{
    return model_->overview();
}

void OverviewWindow::readText(const QString& text)
{
    read(pastedChat(text));
}

void OverviewWindow::readFiles(const QStringList& paths)
{
    read(chatFiles(paths));
}

void OverviewWindow::pasteClipboard()
{
    readText(QGuiApplication::clipboard()->text());
}

void OverviewWindow::read(ChatInput input)
{
    if (reader_) return;
    // The reader's own copies: the main window's session may change language meanwhile.
    auto language = std::make_shared<Session>();
    language->speakAs(window_.session());
    auto patterns = std::make_shared<const OverviewPatterns>(overviewPatterns());
    auto text = std::make_shared<const std::string>(std::move(input.text));
    auto made = std::make_shared<std::optional<ClassOverview>>();
    reader_ = QThread::create([language, patterns, text, made] {
        try {
            *made = classOverview(*text, *language, *patterns);
        } catch (const std::exception&) {
            // Left empty: the window says the overview could not be made.
        }
    });
    reader_->setParent(this);
    QStringList unopened;
    for (const QString& file : input.unopened)
        unopened << OverviewTexts::cannotOpen(file);
    connect(reader_, &QThread::finished, this, [this, made, unopened] {
        reader_->deleteLater();
        reader_ = nullptr;
        paste_->setEnabled(true);
        open_->setEnabled(true);
        if (*made)
            showOverview(std::move(**made), unopened);
        else
            showOverview({}, unopened + QStringList { OverviewTexts::failed() });
    });
    paste_->setEnabled(false);
    open_->setEnabled(false);
    notesLabel_->setText(OverviewTexts::reading());
    notesLabel_->show();
    reader_->start();
}

void OverviewWindow::showOverview(ClassOverview overview, const QStringList& said)
{
    notes_ = said;
    for (const std::string& note : overview.notes)
        notes_ << QString::fromStdString(note);
    model_->setOverview(std::move(overview), overviewPatterns());
    for (int task = 0; task < sorted_->rowCount(); ++task) {
        view_->setFirstColumnSpanned(task, QModelIndex(), true);
        view_->expand(sorted_->index(task, 0));
    }
    showNotes();
    fitColumns();
    const bool anything = sorted_->rowCount() > 0 || !notes_.isEmpty();
    print_->setEnabled(anything);
    pdf_->setEnabled(anything);
    emit overviewShown();
}

void OverviewWindow::showNotes()
{
    notesLabel_->setText(notes_.join(QLatin1Char('\n')));
    notesLabel_->setVisible(!notes_.isEmpty());
}

void OverviewWindow::fitColumns()
{
    const QHeaderView& columns = *view_->header();
    // Nothing read yet, or nothing to show: the columns keep their widths.
    const bool rows = sorted_->rowCount() > 0;
    int width = 0;
    // The last column shown stretches; the others are sized, in the order they stand.
    const int last = columns.count() - 1;
    for (int shown = 0; shown < last; ++shown) {
        const int column = columns.logicalIndex(shown);
        if (rows) view_->resizeColumnToContents(column);
        width += columns.sectionSize(column);
    }
    if (last >= 0) {
        const int column = columns.logicalIndex(last);
        // Through the base class, where the measure is public.
        const QAbstractItemView& view = *view_;
        width += std::max(view.sizeHintForColumn(column), columns.sectionSizeHint(column));
    }
    widenForView(*this, *view_, width, window_);
}

void OverviewWindow::openFiles()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, OverviewTexts::openTitle(), QString(), OverviewTexts::fileFilter());
    if (!paths.isEmpty()) readFiles(paths);
}

void OverviewWindow::openRow(const QModelIndex& index)
{
    const QString link = index.data(OverviewModel::LinkRole).toString();
    if (link.isEmpty()) return;
    window_.openLinkAfresh(link);
    window_.raise();
    window_.activateWindow();
}

Printout OverviewWindow::printout() const
{
    return [this](QPagedPaintDevice& device) { return printOverview(device, *sorted_, notes_); };
}

bool OverviewWindow::writePdf(const QString& path) const
{
    return rotasi::writePdf(path, OverviewTexts::title(), printout());
}

void OverviewWindow::print()
{
    printWithDialog(this, OverviewTexts::title(), printout());
}

void OverviewWindow::saveAsPdf()
{
    rotasi::saveAsPdf(this, PrintTexts::overviewFile(), OverviewTexts::title(), printout());
}

void OverviewWindow::showBeside()
{
    show();
    raise();
    if (QWindow* handle = windowHandle()) handle->requestActivate();
}

void OverviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    if (!window_.runShortcut(*event)) QWidget::keyPressEvent(event);
}

void OverviewWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!reader_ && (dropped->hasUrls() || dropped->hasText())) event->acceptProposedAction();
}

// Dropped files are read joined; dropped text (a link from a browser, a selection from a
// chat) as a paste.
void OverviewWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    const QStringList files = droppedFiles(*dropped);
    if (!files.isEmpty())
        readFiles(files);
    else if (dropped->hasText())
        readText(dropped->text());
    else
        return;
    event->acceptProposedAction();
}

} // namespace rotasi
