#include "step_log.h"

#include "record/step_text.h"
#include "rotasi.h"
#include "step_model.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace rotasi {

StepLog::StepLog(Rotasi& window)
    : QWidget(&window, Qt::Window)
    , window_(window)
    , model_(new StepModel(window.record(), this))
    , table_(new QTableView(this))
    , composition_(new QLabel(this))
    , undo_(new QPushButton(StepTexts::undo(), this))
    , redo_(new QPushButton(StepTexts::redo(), this))
{
    setObjectName(QStringLiteral("steps"));
    setWindowTitle(StepTexts::title());
    table_->setObjectName(QStringLiteral("steps_table"));
    table_->setModel(model_);
    table_->setAccessibleName(StepTexts::title());
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    composition_->setObjectName(QStringLiteral("steps_composition"));
    composition_->setWordWrap(true);
    composition_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    undo_->setObjectName(QStringLiteral("steps_undo"));
    redo_->setObjectName(QStringLiteral("steps_redo"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undo_);
    buttons->addWidget(redo_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(composition_);
    layout->addLayout(buttons);

    connect(undo_, &QPushButton::clicked, &window_, &Rotasi::undo);
    connect(redo_, &QPushButton::clicked, &window_, &Rotasi::redo);
    connect(model_, &QAbstractItemModel::rowsInserted, table_, &QTableView::scrollToBottom);
    connect(model_, &QAbstractItemModel::modelReset, table_, &QTableView::scrollToBottom);
    resize(560, 360);
    follow();
}

void StepLog::follow()
{
    model_->follow();
    composition_->setText(QString::fromStdString(
        compositionText(model_->texts().patterns(), window_.record(), window_.scene())));
    undo_->setEnabled(window_.record().canUndo());
    redo_->setEnabled(window_.record().canRedo());
}

void StepLog::showBeside()
{
    if (!isVisible()) {
        const QRect main = window_.frameGeometry();
        QPoint at(main.right() + 8, main.top());
        if (const QScreen* screen = window_.screen()) {
            const QRect room = screen->availableGeometry();
            if (at.x() + width() > room.right()) at.setX(qMax(room.left(), room.right() - width()));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
}

} // namespace rotasi
