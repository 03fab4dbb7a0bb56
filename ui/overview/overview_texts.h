#pragma once

#include "overview/class_overview.h"

#include <QString>

namespace rotasi {

// The core's sentences of the class overview (kOverviewSentences), translated into the
// installed language.
OverviewPatterns overviewPatterns();

// The overview window's own words in the user's language.
class OverviewTexts {
public:
    static QString title();
    static QString prompt();
    static QString paste();
    static QString open();
    static QString openTitle();
    static QString fileFilter();
    static QString reading();
    // A file that could not be opened (not a file, gone, not allowed).
    static QString cannotOpen(const QString& file);
    static QString failed();
    // The line above a task's rows: its target's corners and how many reached it.
    static QString taskHeading(const std::string& target, const std::string& summary);
};

} // namespace rotasi
