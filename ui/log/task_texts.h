#pragma once

#include <QString>

namespace rotasi {

// The log's words for a teacher's link in the user's language: its two buttons, what
// happened to a link made, and the name of the text that shows it. The same texts as the
// page's; the task's own sentences and the verdict come from the Session.
class TaskTexts {
public:
    static QString makeTask();
    static QString sendSteps();
    static QString copied();
    static QString copiedQuery();
    // The name of the text that shows a link made.
    static QString link();
    // The box for the student's name beside Send steps: its placeholder and its name.
    static QString namePlaceholder();
    static QString name();
};

} // namespace rotasi
