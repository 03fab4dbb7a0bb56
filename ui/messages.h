#pragma once

#include <QString>

namespace rotasi {

class Failure;

// The window's sentences besides its controls' own texts, in the user's language: why a
// click could not be done, and how a box's text was read. The core fills them in, so the
// page says the same.

// The message a person reads when an operation fails: which operation, which box's number
// could not be used (by the placeholder the box shows while empty), and the cause.
QString failureText(const QString& operation, const Failure& failure);
// The title of that message.
QString failureTitle(const QString& operation);
// The name of the pointer's read-out, as an operation that could fail.
QString readOutName();

// The hint for a box's text, saying what Val read when it stops early; empty when it reads
// the whole text.
QString hintText(const QString& boxText);

} // namespace rotasi
