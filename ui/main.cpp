#include "language.h"
#include "picture_preload.h"
#include "rotasi.h"
#include "window_icon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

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

QCommandLineOption rekapOption()
{
    return QCommandLineOption(QStringLiteral("rekap"),
        QCoreApplication::translate("CommandLine",
            "Opens the class overview with the files given: chat exports or text files of "
            "links, read together."));
}

QCommandLineOption pageOption()
{
    return QCommandLineOption(QStringLiteral("page"),
        QCoreApplication::translate("CommandLine",
            "The page's whole address (http://... or https://...), which the links made start "
            "with, so that a phone can open their QR codes."),
        QStringLiteral("ADDRESS"));
}

void describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Moves, scales, mirrors, turns and shears a right triangle on Cartesian axes, to teach "
        "two-dimensional geometric transformations."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(rekapOption());
    parser.addOption(pageOption());
    parser.addPositionalArgument(QStringLiteral("link"),
        QCoreApplication::translate("CommandLine",
            "A teacher's link to the page, or its query alone (?sudut=90, "
            "?target=...&langkah=...): fills the boxes and opens its task. With --rekap, the "
            "files to read instead."),
        QStringLiteral("[link | FILE...]"));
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

// The displays the start may try, by name: X11's and Wayland's, as far as the platform
// asked for (or Qt's own choice, when none is) would use them.
QStringList namedDisplays(int argc, char* argv[])
{
    const char* option = qtOption(argc, argv, "platform");
    const QByteArray platform = option ? QByteArray(option) : qgetenv("QT_QPA_PLATFORM");
    QStringList names;
    if (platform.isEmpty() || platform.contains("xcb")) {
        const char* display = qtOption(argc, argv, "display");
        const QString x11
            = display ? QString::fromLocal8Bit(display) : qEnvironmentVariable("DISPLAY");
        if (!x11.isEmpty()) names << x11;
    }
    if (platform.isEmpty() || platform.contains("wayland")) {
        const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (!wayland.isEmpty())
            names << wayland;
        else if (platform.contains("wayland"))
            names << QStringLiteral("wayland-0");
    }
    return names;
}

void printLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

QString noDisplaySentence()
{
    return QCoreApplication::translate("CommandLine",
        "rotasi: there is no display to show the window on (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).");
}

int reportNoDisplay(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    rotasi::installTranslations(app);
    printLine(noDisplaySentence());
    return 1;
}

// Qt aborts, with a core dump and advice to reinstall, when it cannot reach the display
// it was given. While the application starts, Qt's messages and whatever the display
// libraries write to standard error are held back: if the start fails, the person reads
// one sentence naming the display and the program ends with status 1; if it succeeds,
// everything held goes out as usual.
class DisplayStart {
public:
    DisplayStart(int argc, char* argv[])
    {
        displays = namedDisplays(argc, argv);
        previous = qInstallMessageHandler(&DisplayStart::hold);
        std::fflush(stderr);
        heldErrors = std::tmpfile();
        if (heldErrors) {
            standardError = ::dup(STDERR_FILENO);
            ::dup2(::fileno(heldErrors), STDERR_FILENO);
        }
    }
    ~DisplayStart()
    {
        restoreStandardError();
        if (heldErrors) {
            std::rewind(heldErrors);
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, heldErrors)) > 0;)
                std::fwrite(buffer, 1, n, stderr);
            std::fclose(heldErrors);
        }
        qInstallMessageHandler(previous);
        for (const Held& message : held) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            previous(message.type, context, message.text);
        }
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    // What the platform said before giving up, on one line: what the display libraries
    // wrote to standard error and Qt's platform warnings (such as "could not connect to
    // display"); its last word, with its advice to reinstall, only when it said nothing else.
    static QString platformReason(const QString& fatal)
    {
        QStringList said;
        if (heldErrors) {
            std::fflush(heldErrors);
            std::rewind(heldErrors);
            char line[512];
            while (std::fgets(line, sizeof line, heldErrors))
                said << QString::fromLocal8Bit(line).trimmed();
        }
        for (const Held& message : held) {
            if (message.category.startsWith("qt.qpa"))
                said << QString::fromLatin1(message.category) + QStringLiteral(": ") + message.text;
        }
        said.removeAll(QString());
        if (said.isEmpty()) said << fatal.section(QLatin1Char('\n'), 0, 0);
        return QStringLiteral("(") + said.join(QStringLiteral("; ")).simplified()
            + QStringLiteral(")");
    }

    static void restoreStandardError()
    {
        if (standardError < 0) return;
        std::fflush(stderr);
        ::dup2(standardError, STDERR_FILENO);
        ::close(standardError);
        standardError = -1;
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg) {
            restoreStandardError();
            // The application is half made, but far enough to read its translations.
            if (QCoreApplication* app = QCoreApplication::instance())
                rotasi::installTranslations(*app);
            const QString sentence = displays.isEmpty()
                ? noDisplaySentence()
                : QCoreApplication::translate("CommandLine",
                    "rotasi: the display %1 cannot be reached, so there is nowhere to show "
                    "the window.")
                      .arg(displays.join(QStringLiteral(", ")));
            // The platform's own words follow on the same line: why the display could
            // not be used is then known from the first failure, not only after a rerun.
            printLine(sentence + QLatin1Char(' ') + platformReason(text));
            std::_Exit(1);
        }
        held.append({ type, QByteArray(context.category ? context.category : "default"), text });
    }

    static inline QStringList displays;
    static inline QList<Held> held;
    static inline QtMessageHandler previous = nullptr;
    static inline std::FILE* heldErrors = nullptr;
    static inline int standardError = -1;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("rotasi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROTASI_VERSION));
    if (asksForHelpOrVersion(argc, argv)) return answerCommandLine(argc, argv);
    if (!hasDisplay(argc, argv)) return reportNoDisplay(argc, argv);

    // The pictures decode on the second core while the application and the controls are made.
    rotasi::preloadPictures();
    std::optional<DisplayStart> start(std::in_place, argc, argv);
    QApplication app(argc, argv);
    start.reset();
    rotasi::installTranslations(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("rotasi"));
    QStringList arguments;
    bool rekap = false;
    QString page;
    if (argc > 1) {
        // Rejects options neither Qt nor the program knows, once the pictures' decoding
        // has ended (QCommandLineParser::process would end the program under it).
        QCommandLineParser parser;
        describeCommandLine(parser);
        if (!parser.parse(QCoreApplication::arguments())) {
            rotasi::dropPreloadedPictures();
            printLine(
                QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText());
            return 1;
        }
        arguments = parser.positionalArguments();
        rekap = parser.isSet(rekapOption());
        page = parser.value(pageOption());
    }

    if (!page.isEmpty() && !rotasi::TaskLinks::isPageAddress(page)) {
        rotasi::dropPreloadedPictures();
        printLine(QCoreApplication::translate("CommandLine",
            "rotasi: --page needs the page's whole address, such as "
            "https://example.sch.id/rotasi/, not '%1'.")
                      .arg(page));
        return 1;
    }

    rotasi::Rotasi window;
    if (!page.isEmpty()) window.links().setPageAddress(page);
    rotasi::setIconAfterFirstFrame(window);
    window.show();
    if (rekap)
        window.showOverview(arguments);
    else if (!arguments.isEmpty())
        window.openLink(arguments.front());
    return app.exec();
}
