#pragma once

#include <QString>

namespace rotasi {

class Session;

// The links the window hands out, made from the core's query and the page's address they
// start with: the build's (ROTASI_PAGE_ADDRESS) until another is set (rotasi --page).
class TaskLinks {
public:
    explicit TaskLinks(const Session& session);

    // A link whose target is the triangle as it stands now, or (withSteps) the task's target
    // with the steps taken and the student's name, if one is given: the page's address and
    // the query, or the query alone ("?target=...") without an address; empty when the
    // steps cannot be sent.
    QString taskLink(bool withSteps, const QString& name = {}) const;

    // Only a whole http or https address without a query is taken; false for anything
    // else, which leaves the address as it was.
    bool setPageAddress(const QString& address);
    static bool isPageAddress(const QString& address);
    const QString& pageAddress() const { return pageAddress_; }

private:
    const Session& session_;
    QString pageAddress_;
};

} // namespace rotasi
