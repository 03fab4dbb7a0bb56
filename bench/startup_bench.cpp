// Startup benchmark: the time from process start to the first painted frame of the
// Rotasi window, against a bare Qt window of the same size built the same way (and the
// same window showing one line of text), over repeated runs taken in turns. Prints the medians,
// their ratio and each one's peak resident memory. Runs on whatever platform QT_QPA_PLATFORM or
// DISPLAY selects.
//   build/bench/rotasi-startup-bench [runs]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    long peakKiB = 0;
};

Run launch(const QString& probe, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(probe, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    const double milliseconds = clock.nsecsElapsed() / 1e6;
    const QByteArray line = process.readLine().trimmed();
    process.waitForFinished(10000);
    if (!line.startsWith("painted ")) {
        std::fprintf(stderr, "the probe did not report a painted frame\n");
        std::exit(1);
    }
    return { milliseconds, line.mid(8).toLong() };
}

template <typename Field> double median(std::vector<Run> runs, Field field)
{
    std::sort(
        runs.begin(), runs.end(), [&](const Run& a, const Run& b) { return a.*field < b.*field; });
    const std::size_t middle = runs.size() / 2;
    return runs.size() % 2 ? double(runs[middle].*field)
                           : (double(runs[middle - 1].*field) + double(runs[middle].*field)) / 2;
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

    const double rotasiMs = median(rotasi, &Run::milliseconds);
    const double bareMs = median(bare, &Run::milliseconds);
    const double rotasiKiB = median(rotasi, &Run::peakKiB);
    const double bareKiB = median(bare, &Run::peakKiB);
    std::printf("platform: %s, %d runs each\n",
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default"
                                                       : qgetenv("QT_QPA_PLATFORM").constData(),
        runs);
    std::printf("time to first frame: Rotasi %.1f ms, bare window %.1f ms, ratio %.3f\n", rotasiMs,
        bareMs, rotasiMs / bareMs);
    std::printf("peak resident memory: Rotasi %.0f KiB, bare window %.0f KiB, ratio %.3f\n",
        rotasiKiB, bareKiB, rotasiKiB / bareKiB);
    const double textMs = median(text, &Run::milliseconds);
    const double textKiB = median(text, &Run::peakKiB);
    std::printf("a bare window with one line of text: %.1f ms, %.0f KiB; Rotasi against it: "
                "time ratio %.3f, memory ratio %.3f\n",
        textMs, textKiB, rotasiMs / textMs, rotasiKiB / textKiB);
    return 0;
}
