#include "failure.h"

#include <utility>

namespace rotasi {

Failure::Failure(FailureKind kind, const std::string& message, std::string box)
    : std::runtime_error(message)
    , kind_(kind)
    , box_(std::move(box))
{
}

Failure Failure::blaming(std::string box) const
{
    return Failure(kind_, what(), std::move(box));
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
    case FailureKind::Singular:
        return "singular";
    }
    return "invalid";
}

} // namespace rotasi
