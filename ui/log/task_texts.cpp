#include "task_texts.h"

#include "ui/source_text.h"

namespace rotasi {

namespace {

// What the page says where the browser could not copy a link (the window's clipboard always
// takes it), and the name of the text that shows the link.
constexpr SourceText kPageTexts[] = {
    QT_TRANSLATE_NOOP3(
        "Task", "The link could not be copied: select it and copy it.", "copy by hand"),
    //: The name of the text showing a link that Make a task or Send steps made.
    QT_TRANSLATE_NOOP3("Task", "Link", "link"),
};

} // namespace

QString TaskTexts::makeTask()
{
    //: Makes a link whose target is the triangle as it stands now.
    return QCoreApplication::translate("Task", "Make a task", "make a task");
}

QString TaskTexts::sendSteps()
{
    //: Makes a link with the same target and the steps taken.
    return QCoreApplication::translate("Task", "Send steps", "send steps");
}

QString TaskTexts::copied()
{
    return QCoreApplication::translate("Task", "The link is copied.", "copied");
}

QString TaskTexts::copiedQuery()
{
    return QCoreApplication::translate(
        "Task", "The link's query is copied: put it after the page's address.", "copied query");
}

QString TaskTexts::namePlaceholder()
{
    //: In the box beside Send steps, while it is empty.
    return QCoreApplication::translate("Task", "Your name (optional)", "name placeholder");
}

QString TaskTexts::name()
{
    //: The name of the box beside Send steps, for a screen reader.
    return QCoreApplication::translate("Task", "Your name", "name");
}

QString TaskTexts::link()
{
    return translated("Task", kPageTexts[1]);
}

} // namespace rotasi
