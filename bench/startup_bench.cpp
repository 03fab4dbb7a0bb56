// Startup benchmark: the time from process start to the first painted frame of the
// Rotasi window, against a bare Qt window of the same size built the same way (and the
// same window showing one line of text), over repeated runs taken in turns. Prints the medians,
// their ratio and each one's peak resident memory, and for Rotasi and the text window the
// median moments at which each phase of the start ended (reaching main(), the application
// object, the controls, the decoded pictures, the start of the first paint, the painted
// frame), the page faults and the resident memory at the first frame. Runs on whatever
// platform QT_QPA_PLATFORM or DISPLAY selects.
//   build/bench/rotasi-startup-bench [runs]

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The phases the probe reports, in the order they end.
constexpr std::array<const char*, 6> kPhases { "main", "app", "window", "pictures", "paint",
    "frame" };

struct Run {
    double milliseconds = 0;
    long peakKiB = 0;
    long faults = 0;
    long residentKiB = 0; // when the first frame was painted
    std::array<double, kPhases.size()> phaseMs {}; // since the launch
};

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Run launch(const QString& probe, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long launched = monotonicNs();
    process.start(probe, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    Run run;
    run.milliseconds = (monotonicNs() - launched) / 1e6;
    const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
    process.waitForFinished(10000);
    if (fields.size() < 2 || fields[0] != "painted") {
        std::fprintf(stderr, "the probe did not report a painted frame\n");
        std::exit(1);
    }
    run.peakKiB = fields[1].toLong();
    for (const QByteArray& field : fields.mid(2)) {
        const qsizetype equals = field.indexOf('=');
        if (field.first(equals) == "faults") run.faults = field.mid(equals + 1).toLong();
        if (field.first(equals) == "resident") run.residentKiB = field.mid(equals + 1).toLong();
        for (std::size_t phase = 0; phase < kPhases.size(); ++phase) {
            if (field.first(equals) == kPhases[phase] && field.mid(equals + 1).toLongLong() > 0)
                run.phaseMs[phase] = (field.mid(equals + 1).toLongLong() - launched) / 1e6;
        }
    }
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Pick> double median(const std::vector<Run>& runs, Pick pick)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(pick(run));
    return median(values);
}

double medianMs(const std::vector<Run>& runs)
{
    return median(runs, [](const Run& run) { return run.milliseconds; });
}

double medianKiB(const std::vector<Run>& runs)
{
    return median(runs, [](const Run& run) { return double(run.peakKiB); });
}

void printPhases(const char* name, const std::vector<Run>& runs)
{
    std::printf("%s phases ended at (ms since launch):", name);
    for (std::size_t phase = 0; phase < kPhases.size(); ++phase)
        std::printf(" %s %.1f", kPhases[phase],
            median(runs, [&](const Run& run) { return run.phaseMs[phase]; }));
    std::printf("; resident then %.0f KiB",
        median(runs, [](const Run& run) { return double(run.residentKiB); }));
    std::printf(
        "; page faults %.0f\n", median(runs, [](const Run& run) { return double(run.faults); }));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString probe = QCoreApplication::applicationDirPath() + "/rotasi-startup-probe";

    launch(probe, {}); // warm the file cache for all
    launch(probe, { "--bare" });
    launch(probe, { "--text" });
    std::vector<Run> rotasi;
    std::vector<Run> bare;
    std::vector<Run> text;
    for (int i = 0; i < runs; ++i) {
        rotasi.push_back(launch(probe, {}));
        bare.push_back(launch(probe, { "--bare" }));
        text.push_back(launch(probe, { "--text" }));
    }

    const double rotasiMs = medianMs(rotasi);
    const double bareMs = medianMs(bare);
    const double rotasiKiB = medianKiB(rotasi);
    const double bareKiB = medianKiB(bare);
    std::printf("platform: %s, %d runs each\n",
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default"
                                                       : qgetenv("QT_QPA_PLATFORM").constData(),
        runs);
    std::printf("time to first frame: Rotasi %.1f ms, bare window %.1f ms, ratio %.3f\n", rotasiMs,
        bareMs, rotasiMs / bareMs);
    std::printf("peak resident memory: Rotasi %.0f KiB, bare window %.0f KiB, ratio %.3f\n",
        rotasiKiB, bareKiB, rotasiKiB / bareKiB);
    const double textMs = medianMs(text);
    const double textKiB = medianKiB(text);
    std::printf("a bare window with one line of text: %.1f ms, %.0f KiB; Rotasi against it: "
                "time ratio %.3f, memory ratio %.3f\n",
        textMs, textKiB, rotasiMs / textMs, rotasiKiB / textKiB);
    printPhases("Rotasi", rotasi);
    printPhases("text window", text);
    return 0;
}
