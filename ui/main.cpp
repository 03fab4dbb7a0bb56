#include "language.h"
#include "picture_preload.h"
#include "rotasi.h"
#include "window_icon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

namespace {

// Only --help and --version are answered without a window, so only they are looked for
// before the real start, without making any Qt object.
bool asksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : { "-h", "--help", "-?", "--help-all", "-v", "--version" }) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

// The value of Qt's option `name` (-name or --name) on the command line, or null.
const char* qtOption(int argc, char* argv[], const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* option = argv[i] + (std::strncmp(argv[i], "--", 2) == 0 ? 2 : 1);
        if (argv[i][0] == '-' && std::strcmp(option, name) == 0) return argv[i + 1];
    }
    return nullptr;
}

// Qt would abort without a display; a person deserves a sentence instead.
bool hasDisplay(int argc, char* argv[])
{
    const char* option = qtOption(argc, argv, "platform");
    const QByteArray platform = option ? QByteArray(option) : qgetenv("QT_QPA_PLATFORM");
    const bool x11 = qtOption(argc, argv, "display") || !qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith("xcb")) return x11;
    if (!platform.isEmpty()) return true; // offscreen, wayland, vnc...: Qt finds its own way
    return x11 || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Moves, scales, mirrors, turns and shears a right triangle on Cartesian axes, to teach "
        "two-dimensional geometric transformations."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// Prints the help or the version and ends the program, with no window and no display.
int answerCommandLine(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    rotasi::installTranslations(app);
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt's own window options (-platform, -style...) are not known here: not an error.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    parser.showHelp(0);
}

int reportNoDisplay(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    rotasi::installTranslations(app);
    std::fprintf(stderr, "%s\n",
        qUtf8Printable(QCoreApplication::translate("CommandLine",
            "rotasi: there is no display to show the window on (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).")));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("rotasi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROTASI_VERSION));
    if (asksForHelpOrVersion(argc, argv)) return answerCommandLine(argc, argv);
    if (!hasDisplay(argc, argv)) return reportNoDisplay(argc, argv);

    // The pictures decode on the second core while the application and the controls are made.
    rotasi::preloadPictures();
    QApplication app(argc, argv);
    rotasi::installTranslations(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("rotasi"));
    if (argc > 1) {
        // Rejects options neither Qt nor the program knows.
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(app);
    }

    rotasi::Rotasi window;
    rotasi::setIconAfterFirstFrame(window);
    window.show();
    return app.exec();
}
