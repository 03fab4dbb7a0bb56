#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rotasi {

// How the log shows its texts, as a textbook prints them; the text form (what the drivers
// print and tests compare) stays in plain ASCII.

// A text as the log shows it: each minus sign of a number a true minus (U+2212), and the
// blank after a comma inside parentheses or brackets a no-break space (U+00A0), so that a
// point such as "(840, -240)" never breaks across two lines.
std::string logText(std::string_view text);

// A cell cut where it holds a matrix, "[a b; c d]": the text around it as one part, each
// matrix as one part with its four entries (row by row, as logText shows them), so that a
// front end can set it as a 2 x 2 array in brackets. Text parts are as logText shows them.
struct LogPart {
    bool isMatrix = false;
    std::string text;
    std::array<std::string, 4> entries;
};
std::vector<LogPart> logParts(std::string_view text);

// The text form back from a shown one: true minus signs and no-break spaces as '-' and ' '.
std::string plainText(std::string_view shown);

} // namespace rotasi
