// libFuzzer target: any text in a box reads as a finite number or an overflow failure, the
// same number the standard library's reader finds in it, and the number's text reads back
// as the same number; the hint about how it was read never throws and stays short.

#include "runtime/failure.h"
#include "runtime/hint_message.h"
#include "runtime/number_text.h"
#include "runtime/val.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string hint = rotasi::boxHint({ "%1 %2 %3", "%1 %2", "-", "%1" }, text);
    if (hint.size() > 3 * 24 * 4 + 8) std::abort();
    double value = 0;
    try {
        value = rotasi::Val(text);
    } catch (const rotasi::Failure& failure) {
        if (failure.kind() != rotasi::FailureKind::Overflow) std::abort();
        return 0;
    }
    if (!std::isfinite(value)) std::abort();
    const rotasi::LeadingNumber number = rotasi::leadingNumber(text);
    double standard = 0;
    const auto read
        = std::from_chars(text.data() + number.digitsAt, text.data() + number.end, standard);
    if (number.found && read.ec == std::errc() && (number.negative ? -standard : standard) != value)
        std::abort();
    if (rotasi::Val(rotasi::numberText(value)) != value) std::abort();
    const float single = static_cast<float>(value);
    if (std::isfinite(single)
        && static_cast<float>(rotasi::Val(rotasi::numberText(single))) != single)
        std::abort();
    return 0;
}
