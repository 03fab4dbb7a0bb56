// rotasi-replay: opens the Rotasi window and plays the commands read from standard input.

#include "replay_session.h"
#include "ui/language.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QtTest/QTest>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // In the user's language, as the program itself: what `grab` writes is what they see.
    rotasi::installTranslations(app);

    rotasi::Rotasi window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::cerr << "rotasi-replay: the window did not appear\n";
        return 1;
    }

    rotasi::ReplaySession session(window, std::cout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto error = session.run(QString::fromStdString(line))) {
            std::cerr << "rotasi-replay: " << error->toStdString() << '\n';
            return 2;
        }
    }
    return 0;
}
