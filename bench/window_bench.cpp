// Click-to-repaint and move-to-caption in the real window: the median time from a click
// on a transformation button until the changed frame is painted, and from a pointer move
// until the caption is written.
//   build/bench/rotasi-window-bench [repeats]

#include "driver/window_driver.h"
#include "ui/rotasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace rotasi;

namespace {

// Counts the paints of the scene layer, which repaints after every change.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double medianMicroseconds(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds[nanoseconds.size() / 2] / 1000.0;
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

    std::vector<qint64> clicks;
    QElapsedTimer clock;
    for (int i = 0; i < repeats; ++i) {
        const int paintsBefore = counter.paints;
        clock.start();
        driver.click(QStringLiteral("cmd_rotasi"));
        while (counter.paints == paintsBefore)
            QCoreApplication::processEvents();
        clicks.push_back(clock.nsecsElapsed());
    }

    std::vector<qint64> moves;
    for (int i = 0; i < repeats; ++i) {
        clock.start();
        driver.move(QPoint(10 + i % 500, 10 + i % 300));
        moves.push_back(clock.nsecsElapsed());
    }

    std::printf("click to repainted frame: median %.1f us over %d clicks\n",
        medianMicroseconds(clicks), repeats);
    std::printf("pointer move to caption: median %.1f us over %d moves\n",
        medianMicroseconds(moves), repeats);
    return 0;
}
