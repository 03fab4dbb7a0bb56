#include "step_texts.h"

#include <QCoreApplication>

namespace rotasi {

QString StepTexts::title()
{
    //: The title of the log of steps, and its menu item.
    return QCoreApplication::translate("Steps", "Steps", "title");
}

QString StepTexts::undo()
{
    return QCoreApplication::translate("Steps", "Undo", "undo");
}

QString StepTexts::redo()
{
    return QCoreApplication::translate("Steps", "Redo", "redo");
}

} // namespace rotasi
