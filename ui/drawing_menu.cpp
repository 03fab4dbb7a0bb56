#include "drawing_menu.h"

#include "log/step_texts.h"
#include "more/more_texts.h"
#include "overview/overview_texts.h"
#include "rotasi.h"

namespace rotasi {

DrawingMenu::DrawingMenu(Rotasi& window)
    : QMenu(&window)
{
    setObjectName(QStringLiteral("drawing_menu"));
    addAction(StepTexts::title(), QKeySequence(Qt::Key_F2), &window, &Rotasi::showSteps);
    addAction(moreText("title"), QKeySequence(Qt::Key_F3), &window, &Rotasi::showMorePanel);
    addAction(OverviewTexts::title(), &window, [&window] { window.showOverview(); });
    addAction(StepTexts::undo(), QKeySequence::Undo, &window, &Rotasi::undo)
        ->setEnabled(window.record().canUndo());
    addAction(StepTexts::redo(), QKeySequence::Redo, &window, &Rotasi::redo)
        ->setEnabled(window.record().canRedo());
}

} // namespace rotasi
