// The browser page's own words, which no C++ code shows: marked here, their English source
// and key in one place, so that lupdate keeps them in translations/*.ts beside the
// window's. The page keeps no copy: its build takes every word it asks for from there, by
// context and key, in English and Indonesian alike, and stops where one is missing
// (web/build/words.mjs). Compiled nowhere; read only by lupdate (CMakeLists.txt).
#include "runtime/sentence_mark.h"

namespace {

[[maybe_unused]] constexpr rotasi::Sentence kPageWords[] = {
    QT_TRANSLATE_NOOP3("Steps", "Print", "print"),
    QT_TRANSLATE_NOOP3("Steps", "Class overview", "class overview"),
    QT_TRANSLATE_NOOP3("Task", "The link as a QR code", "qr"),
    QT_TRANSLATE_NOOP3("Task", "Full screen", "full screen"),
    QT_TRANSLATE_NOOP3(
        "Task", "This link is too long for a QR code: send it as text.", "qr too long"),
    QT_TRANSLATE_NOOP3("Task",
        "The QR code could not be drawn without a network; the link works all the same.",
        "qr not loaded"),
    QT_TRANSLATE_NOOP3("Overview", "Class overview", "title"),
    QT_TRANSLATE_NOOP3("Overview", "Paste a chat, or the links the students sent, here:", "paste"),
    QT_TRANSLATE_NOOP3("Overview", "Open files", "open"),
    QT_TRANSLATE_NOOP3("Overview", "or drop chat exports (.txt) anywhere on this page.", "drop"),
    QT_TRANSLATE_NOOP3("Overview", "Print", "print"),
    //: %1 lists the files read.
    QT_TRANSLATE_NOOP3("Overview", "Read from: %1", "files"),
    //: %1 is the task's target, its corners.
    QT_TRANSLATE_NOOP3("Overview", "Target: %1", "target"),
    QT_TRANSLATE_NOOP3("Overview", "Show", "show steps"),
    QT_TRANSLATE_NOOP3("Overview", "Open these steps in Rotasi", "open replay"),
    //: %1 is the number of the try, counted from 1.
    QT_TRANSLATE_NOOP3("Overview", "Try %1", "try"),
    //: %1 says why.
    QT_TRANSLATE_NOOP3("Overview",
        "The overview could not be made: %1. Reload the page to try again.", "not loaded"),
};

} // namespace
