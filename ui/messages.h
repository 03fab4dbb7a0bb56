#pragma once

#include <QString>

namespace rotasi {

class Failure;
class Session;

// The window's sentences about a failed operation, in the user's language. The core fills
// in the message itself (Session::failureLine), so the page says the same.

// The message a person reads when an operation fails: which operation, which box's number
// could not be used (by the placeholder the box shows while empty), and the cause.
QString failureText(const Session& session, const QString& operation, const Failure& failure);
// The title of that message.
QString failureTitle(const QString& operation);
// The name of the pointer's read-out, as an operation that could fail.
QString readOutName();

} // namespace rotasi
