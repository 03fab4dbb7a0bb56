#pragma once

#include "runtime/failure.h"
#include "window_driver.h"

#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace rotasi {

class Rotasi;

// Plays commands against a shown Rotasi window as a person would: typing, clicking,
// pressing keys and moving the pointer. See tools/README.md for the commands.
class ReplaySession {
public:
    ReplaySession(Rotasi& window, std::ostream& out);

    // Runs one line; blank lines and lines starting with '#' do nothing. Returns an
    // error message for a line it does not understand. "open QUERY" is the caller's: a
    // session starts in a new window (see open()).
    std::optional<QString> run(const QString& line);

    // Opens a link's query in the window, as the page does when its address carries it.
    void open(const QString& query);

private:
    std::optional<QString> type(const QString& name, const QString& text);
    std::optional<QString> select(const QString& name);
    std::optional<QString> click(const QString& name);
    std::optional<QString> key(const QString& name);
    std::optional<QString> move(const QString& x, const QString& y);
    std::optional<QString> resize(const QString& width, const QString& height);
    std::optional<QString> grab(const QString& file);
    // Prints "hint BOX TEXT", the hint shown beside the box, or "hint BOX none".
    std::optional<QString> hint(const QString& box);
    // Opens the class overview with a file, as rotasi --rekap FILE does, and prints what it
    // shows: "task TARGET", then "row NAME | STEPS | VERDICT" for each of its rows.
    std::optional<QString> overview(const QString& file);
    // Clicks Make a task ("task") or Send steps ("steps") in the log, opened first as F2
    // opens it, and prints "link QUERY" (the link from after its "?"), or "link none".
    std::optional<QString> link(const QString& kind);
    // Writes a PNG of the last link's QR code as the log shows it.
    std::optional<QString> qr(const QString& file);
    // Sets the page's address the links start with, as rotasi --page does.
    std::optional<QString> page(const QString& address);
    void dump();
    void dumpGuide();
    // Prints the record, "step N | operation | matrix | A' B' C'" per row, then
    // "composition TEXT".
    void steps();
    // Ctrl+Z or Ctrl+Shift+Z to the window, as from a control that does not take them.
    void undoKey(bool redo);
    // Prints "verdict TEXT" as shown, or "verdict none"; "task TEXT" likewise.
    void printLine(const char* name, const QString& text);

    Rotasi& window_;
    std::ostream& out_;
    WindowDriver driver_;
    // The kind and the box to blame ("" for none) of the last failure since the last dump.
    std::optional<std::pair<FailureKind, std::string>> lastFailure_;
};

} // namespace rotasi
