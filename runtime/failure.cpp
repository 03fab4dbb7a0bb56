#include "failure.h"

namespace rotasi {

Failure::Failure(FailureKind kind, const std::string& message)
    : std::runtime_error(message)
    , kind_(kind)
{
}

const char* kindName(FailureKind kind) noexcept
{
    switch (kind) {
    case FailureKind::Overflow:
        return "overflow";
    case FailureKind::Invalid:
        return "invalid";
    case FailureKind::DivisionByZero:
        return "division-by-zero";
    }
    return "invalid";
}

const char* plainCause(FailureKind kind) noexcept
{
    switch (kind) {
    case FailureKind::Overflow:
        return "a number is too large";
    case FailureKind::Invalid:
        return "a calculation has no valid result";
    case FailureKind::DivisionByZero:
        return "a division by zero";
    }
    return "a calculation has no valid result";
}

} // namespace rotasi
