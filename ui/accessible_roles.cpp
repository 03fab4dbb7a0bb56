#include "accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace rotasi {

namespace {

QAccessibleInterface* withRole(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("rotasi::Rotasi")
        || className == QLatin1String("rotasi::MorePanel"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The log's composition, painted as the textbook prints it, is read as its text.
    if (className == QLatin1String("rotasi::TypesetLine"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("rotasi::SceneView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Read as a tooltip: a screen reader speaks one as it appears.
    if (className == QLatin1String("rotasi::HintBubble"))
        return new QAccessibleWidget(widget, QAccessible::ToolTip);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace rotasi
