// rotasi-replay: opens the Rotasi window and plays the commands read from standard input.
// With script files as arguments, plays each of them in a window of its own instead.

#include "replay_session.h"
#include "ui/language.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QtTest/QTest>
#include <fstream>
#include <iostream>
#include <istream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Plays the lines of `script` in a new, shown window; what they print goes to `out`, the
// message of a line it does not understand to `errors`. "open QUERY" starts the session
// anew in a new window that opens the link's query, as a page loaded with it. Returns the
// exit status: 0, 1 when the window did not appear, 2 for a line it does not understand.
int play(std::istream& script, std::ostream& out, std::ostream& errors)
{
    std::unique_ptr<rotasi::ReplaySession> session;
    std::unique_ptr<rotasi::Rotasi> window;
    const auto start = [&](const QString* query) {
        session.reset();
        window = std::make_unique<rotasi::Rotasi>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        session = std::make_unique<rotasi::ReplaySession>(*window, out);
        if (query) session->open(*query);
        return true;
    };
    if (!start(nullptr)) {
        errors << "rotasi-replay: the window did not appear\n";
        return 1;
    }
    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const QString text = QString::fromStdString(line);
        if (text.startsWith(QLatin1String("open "))) {
            const QString query = text.mid(5);
            if (!start(&query)) {
                errors << "rotasi-replay: the window did not appear\n";
                return 1;
            }
            continue;
        }
        if (const auto error = session->run(text)) {
            errors << "rotasi-replay: " << error->toStdString() << '\n';
            return 2;
        }
    }
    return 0;
}

// Each script file FILE in a window of its own, one after the other: a test's many short
// scripts pay for the application's start once. FILE.out gets what it prints and
// FILE.status its exit status and message, as the script alone on standard input would
// give them.
int playEach(const QStringList& files)
{
    for (const QString& file : files) {
        const std::string name = file.toStdString();
        std::ifstream script(name, std::ios::binary);
        std::ofstream out(name + ".out", std::ios::binary);
        std::ofstream status(name + ".status", std::ios::binary);
        if (!script || !out || !status) {
            std::cerr << "rotasi-replay: cannot play '" << name << "'\n";
            return 1;
        }
        std::ostringstream errors;
        const int code = play(script, out, errors);
        status << code << '\n' << errors.str();
        if (code == 1) {
            std::cerr << errors.str();
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // In the user's language, as the program itself: what `grab` writes is what they see.
    rotasi::installTranslations(app);

    const QStringList files = app.arguments().mid(1);
    if (!files.isEmpty()) return playEach(files);
    return play(std::cin, std::cout, std::cerr);
}
