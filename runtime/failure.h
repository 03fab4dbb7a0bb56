#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace rotasi {

// Why a step of a handler could not go on.
enum class FailureKind { Overflow, Invalid, DivisionByZero, Singular };
inline constexpr std::size_t kFailureKindCount = 4;

// The one exception every core step throws; the window catches it per click.
class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string& message, std::string box = {});

    FailureKind kind() const noexcept { return kind_; }
    // The object name of the text box whose number could not be used ("sx"), or empty
    // when no single box is to blame.
    const std::string& box() const noexcept { return box_; }

    // The same failure, blamed on the named box.
    Failure blaming(std::string box) const;

private:
    FailureKind kind_;
    std::string box_;
};

// Short stable name of a kind: "overflow", "invalid", "division-by-zero",
// "singular" (a matrix with no inverse).
const char* kindName(FailureKind kind) noexcept;

} // namespace rotasi
