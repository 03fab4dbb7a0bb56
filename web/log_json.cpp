#include "log_json.h"

#include "form/form_json.h"
#include "record/log_text.h"
#include "session/session.h"

#include <algorithm>

namespace rotasi {

namespace {

// Appends a text's parts to `json`, which many rows share: no text of its own per cell.
void appendParts(std::string& json, std::string_view text)
{
    json += '[';
    bool first = true;
    for (const LogPart& part : logParts(text)) {
        if (!first) json += ',';
        first = false;
        if (!part.isMatrix) {
            json += jsonString(part.text);
            continue;
        }
        for (std::size_t i = 0; i < part.entries.size(); ++i) {
            json += i ? ',' : '[';
            json += jsonString(part.entries[i]);
        }
        json += ']';
    }
    json += ']';
}

} // namespace

std::string logPartsJson(std::string_view text)
{
    std::string json;
    appendParts(json, text);
    return json;
}

std::string stepRowsJson(const Session& session, std::size_t from, std::size_t to)
{
    // About what a row takes, so that the text seldom grows as it is written.
    constexpr std::size_t kRowBytes = 160;
    const std::size_t last = std::min(to, session.record().size());
    std::string json = "[";
    if (last >= from) json.reserve((last - from + 1) * kRowBytes);
    for (std::size_t row = from; row <= last; ++row) {
        json += json.size() > 1 ? ",[" : "[";
        bool first = true;
        for (const std::string& cell : stepCells(session.stepRow(row))) {
            if (!first) json += ',';
            first = false;
            appendParts(json, cell);
        }
        json += ']';
    }
    return json + ']';
}

} // namespace rotasi
