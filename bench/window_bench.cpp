// Click-to-repaint and move-to-caption in the real window: the median time from a click
// on a transformation button until the changed frame is painted, and from a pointer move
// until the caption is written. Then the log of steps is opened beside the window and
// filled to the 1,000 steps the record keeps, and the clicks are timed again: until the
// drawing's frame is painted, and until the log's table has painted its new last row too
// (past 1,000 steps, the oldest row goes as the new one comes).
//   build/bench/rotasi-window-bench [repeats]

#include "driver/window_driver.h"
#include "record/step_record.h"
#include "ui/log/step_log.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

using namespace rotasi;

namespace {

// The one clock the clicks and the paints are timed by.
QElapsedTimer benchClock;

// Counts the paints of a widget, and when the last one ended on the clock.
class PaintCounter : public QObject {
public:
    int paints = 0;
    qint64 paintedAt = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            paintedAt = benchClock.nsecsElapsed();
        }
        return QObject::eventFilter(watched, event);
    }
};

double medianMicroseconds(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds[nanoseconds.size() / 2] / 1000.0;
}

// Clicks Rotasi `repeats` times, each time until every counter has seen a paint; for each
// counter, the time from each click to its paint.
std::vector<std::vector<qint64>> clickRotasi(
    WindowDriver& driver, std::span<const PaintCounter* const> counters, int repeats)
{
    std::vector<std::vector<qint64>> times(counters.size());
    std::vector<int> before(counters.size());
    std::vector<bool> painted(counters.size());
    for (int i = 0; i < repeats; ++i) {
        for (std::size_t c = 0; c < counters.size(); ++c) {
            before[c] = counters[c]->paints;
            painted[c] = false;
        }
        benchClock.start();
        driver.click(QStringLiteral("cmd_rotasi"));
        for (std::size_t left = counters.size(); left > 0;) {
            QCoreApplication::processEvents();
            for (std::size_t c = 0; c < counters.size(); ++c) {
                if (painted[c] || counters[c]->paints == before[c]) continue;
                painted[c] = true;
                times[c].push_back(counters[c]->paintedAt);
                --left;
            }
        }
    }
    return times;
}

// The two runs of clicks, each a function of its own, so that a profiler can be told to
// count one of them alone (valgrind --tool=callgrind --toggle-collect='*clicksWithLog*').
[[gnu::noinline]] std::vector<qint64> clicksWithoutLog(
    WindowDriver& driver, const PaintCounter& drawing, int repeats)
{
    const PaintCounter* counters[] = { &drawing };
    return clickRotasi(driver, counters, repeats).front();
}

[[gnu::noinline]] std::vector<std::vector<qint64>> clicksWithLog(
    WindowDriver& driver, const PaintCounter& drawing, const PaintCounter& log, int repeats)
{
    const PaintCounter* counters[] = { &drawing, &log };
    return clickRotasi(driver, counters, repeats);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    Rotasi window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    WindowDriver driver(window);
    PaintCounter counter;
    window.findChild<QWidget*>(QStringLiteral("scene"))->installEventFilter(&counter);
    window.findChild<QLineEdit*>(QStringLiteral("txt_sudut"))->setText(QStringLiteral("30"));

    const std::vector<qint64> clicks = clicksWithoutLog(driver, counter, repeats);

    std::vector<qint64> moves;
    for (int i = 0; i < repeats; ++i) {
        benchClock.start();
        driver.move(QPoint(10 + i % 500, 10 + i % 300));
        moves.push_back(benchClock.nsecsElapsed());
    }

    std::printf("click to repainted frame: median %.1f us over %d clicks\n",
        medianMicroseconds(clicks), repeats);
    std::printf("pointer move to caption: median %.1f us over %d moves\n",
        medianMicroseconds(moves), repeats);

    window.showSteps();
    QWidget* log = window.stepLog();
    if (!QTest::qWaitForWindowExposed(log)) return 1;
    PaintCounter logCounter;
    log->findChild<QTableView*>(QStringLiteral("steps_table"))
        ->viewport()
        ->installEventFilter(&logCounter);
    while (window.record().size() < StepRecord::kKeptSteps)
        driver.click(QStringLiteral("cmd_rotasi"));
    QTest::qWait(50);

    const std::vector<std::vector<qint64>> logged
        = clicksWithLog(driver, counter, logCounter, repeats);
    std::printf("the log shown with %zu steps: click to repainted frame median %.1f us, "
                "to the log's new row painted median %.1f us, over %d clicks\n",
        window.record().size(), medianMicroseconds(logged[0]), medianMicroseconds(logged[1]),
        repeats);
    return 0;
}
