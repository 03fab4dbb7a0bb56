#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rotasi {

// How much of a box's text Val reads. A student who types "1,5" or "10°" gets 1 or 10,
// as Val must read them; this says so, so that the front ends can tell the student.
struct ValReading {
    enum class Stop {
        Whole, // Val reads all of it; also an empty text or one of blanks only
        DecimalComma, // a whole number, then a comma and digits: "1,5" reads as 1
        Trailing, // a number, then more that is not blank: "10°", "5 px", "1e", "1,"
        NoNumber, // no leading number, so it reads as 0: "x=5", "½", "-"
    };
    Stop stop = Stop::Whole;
    std::size_t stoppedAt = 0; // the byte where Val stops reading: where the rest begins
    std::string rest; // what is left unread, without the blanks around it
    // What the student may have meant, written so that Val reads it: "1.5" for "1,5";
    // for a text with no leading number the first number in it ("5" for "x=5") or the
    // value of a fraction sign ("0.5" for "½"); empty when there is nothing to suggest.
    std::string meant;
    std::string typed; // with a decimal comma, the number as typed: "1,5" of "1,5 cm"
};

ValReading readingOf(std::string_view text);

} // namespace rotasi
