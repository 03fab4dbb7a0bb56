#pragma once

#include <stdexcept>
#include <string>

namespace rotasi {

// Why a step of a handler could not go on.
enum class FailureKind { Overflow, Invalid, DivisionByZero };

// The one exception every core step throws; the window catches it per click.
class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string& message);

    FailureKind kind() const noexcept { return kind_; }

private:
    FailureKind kind_;
};

// Short stable name of a kind: "overflow", "invalid", "division-by-zero".
const char* kindName(FailureKind kind) noexcept;

// The cause in plain words, for a person reading a message box.
const char* plainCause(FailureKind kind) noexcept;

} // namespace rotasi
