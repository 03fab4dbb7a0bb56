#pragma once

#include <QString>

namespace rotasi {

// The log's own words in the user's language; the sentences the core fills in (the rows,
// the composition, the column headers) come from the Session.
class StepTexts {
public:
    static QString title();
    static QString undo();
    static QString redo();
};

} // namespace rotasi
