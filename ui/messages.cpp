#include "messages.h"

#include "panel_texts.h"
#include "runtime/failure.h"
#include "session/session.h"

#include <QCoreApplication>

namespace rotasi {

QString failureText(const Session& session, const QString& operation, const Failure& failure)
{
    const QString box = failure.box().empty()
        ? QString()
        : panelText(QString::fromStdString(failure.box()), QStringLiteral("placeholder"));
    return QString::fromStdString(
        session.failureLine(operation.toStdString(), box.toStdString(), failure.kind()));
}

QString failureTitle(const QString& operation)
{
    //: %1 is the operation's button caption.
    return QCoreApplication::translate("Failure", "%1 could not be done", "title").arg(operation);
}

QString readOutName()
{
    return QCoreApplication::translate("Failure", "Pointer read-out", "read-out");
}

} // namespace rotasi
