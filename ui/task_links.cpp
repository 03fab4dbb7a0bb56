#include "task_links.h"

#include "session/session.h"

#include <QUrl>

namespace rotasi {

TaskLinks::TaskLinks(const Session& session)
    : session_(session)
    , pageAddress_(QStringLiteral(ROTASI_PAGE_ADDRESS))
{
}

QString TaskLinks::taskLink(bool withSteps, const QString& name) const
{
    const std::optional<std::string> query = session_.taskQuery(withSteps, name.toStdString());
    if (!query) return {};
    return pageAddress_ + QLatin1Char('?') + QString::fromStdString(*query);
}

bool TaskLinks::isPageAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.hasQuery() && !url.hasFragment();
}

bool TaskLinks::setPageAddress(const QString& address)
{
    if (!isPageAddress(address)) return false;
    pageAddress_ = address;
    return true;
}

} // namespace rotasi
