#include "log_json.h"

#include "form/form_json.h"
#include "record/log_text.h"
#include "session/session.h"

namespace rotasi {

std::string logPartsJson(std::string_view text)
{
    std::string json = "[";
    for (const LogPart& part : logParts(text)) {
        if (json.size() > 1) json += ',';
        if (!part.isMatrix) {
            json += jsonString(part.text);
            continue;
        }
        json += '[';
        for (std::size_t i = 0; i < part.entries.size(); ++i)
            json += (i ? "," : "") + jsonString(part.entries[i]);
        json += ']';
    }
    return json + ']';
}

std::string stepRowsJson(const Session& session, std::size_t from, std::size_t to)
{
    std::string json = "[";
    for (std::size_t row = from; row <= to && row <= session.record().size(); ++row) {
        json += json.size() > 1 ? ",[" : "[";
        bool first = true;
        for (const std::string& cell : stepCells(session.stepRow(row))) {
            if (!first) json += ',';
            json += logPartsJson(cell);
            first = false;
        }
        json += ']';
    }
    return json + ']';
}

} // namespace rotasi
