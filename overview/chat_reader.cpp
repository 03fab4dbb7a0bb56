#include "chat_reader.h"

#include <algorithm>
#include <array>
#include <optional>

namespace rotasi {

namespace {

// The invisible marks phones put around names and dates: left-to-right and right-to-left
// marks, embeddings, overrides and isolates, the byte-order mark, and the narrow no-break
// space before AM and PM.
constexpr std::array<std::string_view, 14> kInvisible { "\u200E", "\u200F", "\u202A", "\u202B",
    "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069", "\uFEFF", "\u200B",
    "\u2060" };
constexpr std::string_view kNarrowSpace = "\u202F";
constexpr std::string_view kNoBreakSpace = "\u00A0";

// The first bytes of every mark and space above: the bytes up to the next of them are
// copied as they are, in one piece. Looking for a mark at every byte of a chat of 20 MB
// took seconds, and in the browser's core over a minute.
constexpr std::string_view kMarkLeads = "\xC2\xE2\xEF";

// A text with the invisible marks taken out, the narrow and no-break spaces made plain.
std::string withoutMarks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t lead = std::min(text.find_first_of(kMarkLeads, i), text.size());
        out.append(text.substr(i, lead - i));
        i = lead;
        if (i == text.size()) break;
        const std::string_view rest = text.substr(i);
        bool skipped = false;
        for (const std::string_view mark : kInvisible) {
            if (rest.starts_with(mark)) {
                i += mark.size();
                skipped = true;
                break;
            }
        }
        if (skipped) continue;
        if (rest.starts_with(kNarrowSpace) || rest.starts_with(kNoBreakSpace)) {
            out += ' ';
            i += rest.starts_with(kNarrowSpace) ? kNarrowSpace.size() : kNoBreakSpace.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Reads a run of 1 to `most` digits at `at`.
std::optional<int> digits(std::string_view line, std::size_t& at, std::size_t most)
{
    const std::size_t from = at;
    int value = 0;
    while (at < line.size() && at - from < most && line[at] >= '0' && line[at] <= '9')
        value = value * 10 + (line[at++] - '0');
    if (at == from) return std::nullopt;
    return value;
}

bool take(std::string_view line, std::size_t& at, std::string_view what)
{
    if (!line.substr(at).starts_with(what)) return false;
    at += what.size();
    return true;
}

struct Header {
    std::string sent;
    bool dateUnreadable = false;
    std::size_t end = 0; // where the sender (or a system line's text) begins
};

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool realDate(int year, int month, int day)
{
    constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12 || day < 1) return false;
    return day <= kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

std::string twoDigits(int value)
{
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

// "14/12/26 10.22 - ", "12/14/26, 10:22 AM - " or "[14/12/26 10.22.05] " at the start of a
// line: where the message's header ends and when it was sent. A date with the time after a
// comma, or with AM or PM, is month first, as phones set to English write it; otherwise
// day first.
std::optional<Header> headerOf(std::string_view line)
{
    std::size_t at = 0;
    const bool bracketed = take(line, at, "[");
    const auto first = digits(line, at, 2);
    if (!first || !take(line, at, "/")) return std::nullopt;
    const auto second = digits(line, at, 2);
    if (!second || !take(line, at, "/")) return std::nullopt;
    const std::size_t yearAt = at;
    auto year = digits(line, at, 4);
    if (!year || (at - yearAt != 2 && at - yearAt != 4)) return std::nullopt;
    const bool comma = take(line, at, ",");
    if (!take(line, at, " ")) return std::nullopt;
    const auto hour = digits(line, at, 2);
    if (!hour) return std::nullopt;
    const char separator = at < line.size() ? line[at] : '\0';
    if (separator != '.' && separator != ':') return std::nullopt;
    ++at;
    const auto minute = digits(line, at, 2);
    if (!minute) return std::nullopt;
    std::optional<int> second_ = 0;
    if (take(line, at, std::string(1, separator))) second_ = digits(line, at, 2);
    if (!second_) return std::nullopt;
    int hours = *hour;
    bool twelveHour = false;
    const std::size_t beforeHalf = at;
    take(line, at, " ");
    if (take(line, at, "AM") || take(line, at, "am") || take(line, at, "PM")
        || take(line, at, "pm")) {
        twelveHour = true;
        const bool afternoon = line[at - 2] == 'P' || line[at - 2] == 'p';
        if (hours >= 1 && hours <= 12)
            hours = hours % 12 + (afternoon ? 12 : 0);
        else
            hours = 99;
    } else {
        at = beforeHalf;
    }
    if (bracketed ? !take(line, at, "] ") : !(take(line, at, " - ") || take(line, at, " \u2013 ")))
        return std::nullopt;

    const bool monthFirst = comma || twelveHour;
    const int day = monthFirst ? *second : *first;
    const int month = monthFirst ? *first : *second;
    if (*year < 100) *year += 2000;
    Header header;
    header.end = at;
    if (!realDate(*year, month, day) || hours > 23 || *minute > 59 || *second_ > 59) {
        header.dateUnreadable = true;
        return header;
    }
    header.sent = std::to_string(*year) + "-" + twoDigits(month) + "-" + twoDigits(day) + " "
        + twoDigits(hours) + ":" + twoDigits(*minute);
    return header;
}

std::string_view lineAt(std::string_view text, std::size_t& at)
{
    const std::size_t end = text.find('\n', at);
    std::string_view line
        = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

} // namespace

std::vector<ChatMessage> readChat(std::string_view text)
{
    std::vector<ChatMessage> messages;
    for (std::size_t at = 0; at < text.size();) {
        const std::string line = withoutMarks(lineAt(text, at));
        const std::optional<Header> header = headerOf(line);
        if (!header) {
            if (messages.empty()) messages.emplace_back();
            ChatMessage& last = messages.back();
            last.text += (last.text.empty() ? "" : "\n") + line;
            continue;
        }
        ChatMessage message;
        message.sent = header->sent;
        message.dateUnreadable = header->dateUnreadable;
        const std::string_view rest = std::string_view(line).substr(header->end);
        const std::size_t colon = rest.find(": ");
        if (colon == std::string_view::npos) {
            message.text = rest; // a system line
        } else {
            message.sender = rest.substr(0, colon);
            message.text = rest.substr(colon + 2);
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

} // namespace rotasi
