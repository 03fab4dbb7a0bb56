#include "messages.h"

#include "more/more_texts.h"
#include "panel_texts.h"
#include "runtime/failure.h"
#include "session/session.h"

#include <QCoreApplication>

namespace rotasi {

namespace {

// A box of the designed panel or of the second one, by the placeholder it shows.
QString placeholderOf(const std::string& box)
{
    if (box.empty()) return {};
    const QString designed = panelText(QString::fromStdString(box), QStringLiteral("placeholder"));
    return designed.isEmpty() ? moreText(box) : designed;
}

} // namespace

QString failureText(const Session& session, const QString& operation, const Failure& failure)
{
    const QString box = placeholderOf(failure.box());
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
