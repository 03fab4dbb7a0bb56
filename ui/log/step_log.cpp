#include "step_log.h"

#include "overview/class_overview.h"
#include "step_delegate.h"
#include "step_model.h"
#include "step_table.h"
#include "step_texts.h"
#include "task_texts.h"
#include "typeset_line.h"
#include "ui/print/print_texts.h"
#include "ui/print/printing.h"
#include "ui/print/record_print.h"
#include "ui/qr/qr_panel.h"
#include "ui/rotasi.h"
#include "ui/window_width.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace rotasi {

StepLog::StepLog(Rotasi& window)
    : QWidget(&window, Qt::Window)
    , window_(window)
    , model_(new StepModel(window.session(), this))
    , table_(new StepTable(this))
    , composition_(new TypesetLine(this))
    , undo_(new QPushButton(StepTexts::undo(), this))
    , redo_(new QPushButton(StepTexts::redo(), this))
    , task_(new QLabel(this))
    , verdict_(new QLabel(this))
    , name_(new QLineEdit(this))
    , link_(new QLineEdit(this))
    , linkNote_(new QLabel(this))
    , qr_(new QrPanel(QStringLiteral("steps_qr"), this))
{
    setObjectName(QStringLiteral("steps"));
    setWindowTitle(StepTexts::title());
    table_->setObjectName(QStringLiteral("steps_table"));
    table_->setModel(model_);
    table_->setItemDelegate(new StepDelegate(table_));
    table_->setAccessibleName(StepTexts::title());
    table_->verticalHeader()->hide();
    // Rows of one height, each with room for a matrix: the table need not measure them.
    table_->verticalHeader()->setDefaultSectionSize(qMax(
        table_->verticalHeader()->defaultSectionSize(), StepDelegate::rowHeight(table_->font())));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    composition_->setObjectName(QStringLiteral("steps_composition"));

    undo_->setObjectName(QStringLiteral("steps_undo"));
    redo_->setObjectName(QStringLiteral("steps_redo"));

    task_->setObjectName(QStringLiteral("steps_task"));
    task_->setWordWrap(true);
    verdict_->setObjectName(QStringLiteral("steps_verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    link_->setObjectName(QStringLiteral("steps_link"));
    link_->setReadOnly(true);
    link_->setAccessibleName(TaskTexts::link());
    linkNote_->setObjectName(QStringLiteral("steps_link_note"));
    auto* makeTask = new QPushButton(TaskTexts::makeTask(), this);
    makeTask->setObjectName(QStringLiteral("steps_make_task"));
    auto* sendSteps = new QPushButton(TaskTexts::sendSteps(), this);
    sendSteps->setObjectName(QStringLiteral("steps_send_steps"));
    name_->setObjectName(QStringLiteral("steps_name"));
    name_->setPlaceholderText(TaskTexts::namePlaceholder());
    name_->setAccessibleName(TaskTexts::name());
    // The link shows a name cut to this length anyway, and stays short.
    name_->setMaxLength(int(kLongestName));
    auto* printButton = new QPushButton(PrintTexts::print(), this);
    printButton->setObjectName(QStringLiteral("steps_print"));
    auto* pdfButton = new QPushButton(PrintTexts::saveAsPdf(), this);
    pdfButton->setObjectName(QStringLiteral("steps_pdf"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undo_);
    buttons->addWidget(redo_);
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    auto* links = new QHBoxLayout;
    links->addWidget(makeTask);
    links->addStretch();
    links->addWidget(name_);
    links->addWidget(sendSteps);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(task_);
    layout->addWidget(verdict_);
    layout->addWidget(table_);
    layout->addWidget(composition_);
    layout->addLayout(buttons);
    layout->addLayout(links);
    layout->addWidget(link_);
    layout->addWidget(linkNote_);
    layout->addWidget(qr_);
    link_->hide();
    linkNote_->hide();

    connect(undo_, &QPushButton::clicked, &window_, &Rotasi::undo);
    connect(redo_, &QPushButton::clicked, &window_, &Rotasi::redo);
    connect(
        makeTask, &QPushButton::clicked, this, [this] { hand(window_.links().taskLink(false)); });
    connect(sendSteps, &QPushButton::clicked, this,
        [this] { hand(window_.links().taskLink(true, name_->text())); });
    connect(printButton, &QPushButton::clicked, this, &StepLog::print);
    connect(pdfButton, &QPushButton::clicked, this, &StepLog::saveAsPdf);
    connect(model_, &QAbstractItemModel::rowsInserted, table_, &QTableView::scrollToBottom);
    connect(model_, &QAbstractItemModel::modelReset, table_, &QTableView::scrollToBottom);
    resize(560, 360);
    follow();
}

void StepLog::follow()
{
    model_->follow();
    const QString composition = QString::fromStdString(window_.session().compositionLine());
    composition_->setText(composition);
    undo_->setEnabled(window_.record().canUndo());
    redo_->setEnabled(window_.record().canRedo());
    showVerdict();
    fitTable();
}

void StepLog::fitTable()
{
    widenForView(*this, *table_, table_->columnsWidth(), window_);
}

void StepLog::showVerdict()
{
    const QString task = window_.taskLine();
    task_->setText(task);
    task_->setVisible(!task.isEmpty());
    const QString verdict = window_.verdictLine();
    verdict_->setVisible(!verdict.isEmpty());
    if (verdict == verdict_->text()) return;
    verdict_->setText(verdict);
    // Heard at once after every step, as the triangle's corners are.
    verdict_->setAccessibleName(verdict);
    QAccessibleEvent changed(verdict_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void StepLog::hand(const QString& link)
{
    if (link.isEmpty()) {
        // The link shown before is not the one asked for.
        link_->hide();
        qr_->hide();
        linkNote_->setText(QString::fromStdString(window_.session().cannotSendLine()));
        linkNote_->show();
        return;
    }
    link_->setText(link);
    link_->show();
    link_->selectAll();
    QGuiApplication::clipboard()->setText(link);
    linkNote_->setText(
        link.startsWith(QLatin1Char('?')) ? TaskTexts::copiedQuery() : TaskTexts::copied());
    linkNote_->show();
    qr_->showLink(link);
    // Room for the code below the table, where the window is too short for it.
    const int wanted = sizeHint().height();
    if (height() < wanted) resize(width(), wanted);
}

Printout StepLog::printout() const
{
    return
        [this](QPagedPaintDevice& device) { return printRecord(device, window_, name_->text()); };
}

bool StepLog::writePdf(const QString& path) const
{
    return rotasi::writePdf(path, PrintTexts::recordTitle(), printout());
}

void StepLog::print()
{
    printWithDialog(this, PrintTexts::recordTitle(), printout());
}

void StepLog::saveAsPdf()
{
    rotasi::saveAsPdf(this, PrintTexts::recordFile(), PrintTexts::recordTitle(), printout());
}

void StepLog::showBeside()
{
    if (!isVisible()) {
        const QRect main = window_.frameGeometry();
        QPoint at(main.right() + 8, main.top());
        if (const QScreen* screen = window_.screen()) {
            const QRect room = screen->availableGeometry();
            const int framed = framedWidth(*this, window_);
            if (at.x() + framed > room.right() + 1)
                at.setX(qMax(room.left(), room.right() + 1 - framed));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
}

} // namespace rotasi
