// Soak: drives 100,000 random clicks and 1,000,000 pointer moves through the real window
// and reports memory after warm-up and at the end. Not a test: run it by hand,
//   build/bench/rotasi-soak [clicks] [moves]

#include "driver/window_driver.h"
#include "process_memory.h"
#include "runtime/failure.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace rotasi;

namespace {

const char* const kBoxes[] = { "trx", "try", "sx", "sy", "txt_sudut", "txt_shx", "txt_shy" };
const char* const kButtons[] = { "cmd_translasi", "cmd_skala", "cmd_rotasi", "cmd_shear",
    "cmd_refleksi", "cmd_reset", "Option1", "Option2" };
const char* const kTexts[] = { "", "2", "-1", "0.5", "1.5", "45", "90", "-33.3", "1e38", "1e30",
    "3e35", "abc", "0.01", "-0", "1e999", " 7", "1,5" };

struct Soak {
    Rotasi& window;
    WindowDriver driver;
    std::mt19937 random { 20261212 };
    long failures = 0;

    template <typename T, std::size_t N> const T& pick(const T (&items)[N])
    {
        return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
    }

    void clicks(long count)
    {
        for (long i = 0; i < count; ++i) {
            // Text goes in the way a paste leaves it; typing each time would measure the
            // line edit rather than the program.
            window.findChild<QLineEdit*>(QString::fromLatin1(pick(kBoxes)))
                ->setText(QString::fromLatin1(pick(kTexts)));
            driver.click(QString::fromLatin1(pick(kButtons)));
            if (i % 16 == 0)
                QCoreApplication::processEvents(); // paint now and then, as a person sees it
        }
        QCoreApplication::processEvents();
    }

    void moves(long count)
    {
        std::uniform_int_distribution<int> x(-20, window.width() + 20);
        std::uniform_int_distribution<int> y(-20, window.height() + 20);
        for (long i = 0; i < count; ++i)
            driver.move(QPoint(x(random), y(random)));
    }
};

void report(const char* when, const ProcessMemory& memory)
{
    std::printf(
        "%-22s resident %7ld KiB   peak %7ld KiB\n", when, memory.residentKiB, memory.peakKiB);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long clicks = argc > 1 ? std::atol(argv[1]) : 100000;
    const long moves = argc > 2 ? std::atol(argv[2]) : 1000000;

    Rotasi window;
    Soak soak { window, WindowDriver(window) };
    window.setFailureReporter([&](const QString&, const Failure&) { ++soak.failures; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    report("at start", ProcessMemory::now());
    soak.clicks(1000);
    soak.moves(10000);
    const ProcessMemory warm = ProcessMemory::now();
    report("after warm-up", warm);

    const auto start = std::chrono::steady_clock::now();
    soak.clicks(clicks);
    report("after clicks", ProcessMemory::now());
    soak.moves(moves);
    const ProcessMemory end = ProcessMemory::now();
    report("at the end", end);
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%ld clicks (%ld failed and changed nothing), %ld moves in %.1f s\n", clicks,
        soak.failures, moves, seconds);
    const long growth = end.peakKiB - warm.peakKiB;
    std::printf("peak growth after warm-up: %ld KiB (%s 1 MiB)\n", growth,
        growth <= 1024 ? "within" : "OVER");
    return growth <= 1024 ? 0 : 1;
}
